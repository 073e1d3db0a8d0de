#pragma once
namespace engine {

// The UI layer's addable components (rect transform, canvas, canvas group, images) with their
// serialised fields. Call once before data naming them is read; calling again is harmless.
void RegisterUiComponents();

} // namespace engine
