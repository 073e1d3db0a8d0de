#pragma once
namespace engine {

// The render layer's addable components (cameras, renderers, mesh filters, particle systems) with
// their serialised fields. Call once before data naming them is read; calling again is harmless.
void RegisterRenderComponents();

} // namespace engine
