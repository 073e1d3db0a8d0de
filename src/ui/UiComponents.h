#pragma once
// The UI layer's addable components (the UI root, panels and their sub-renderers, camera-depth
// panels, the widgets) and its frame service "panels" (docs/host.md, docs/panels.md).
namespace Zor {

// Declares every UI component with its stored fields; calling it again does nothing new.
void RegisterUiComponents();

} // namespace Zor
