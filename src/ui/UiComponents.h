#pragma once
// The UI layer's addable components (the UI root, panels and their sub-renderers, camera-depth
// panels) and its frame service "panels" (docs/host.md, docs/ui-panels.md).
namespace Zor {

// Declares every UI component with its stored fields; calling it again does nothing new.
void RegisterUiComponents();

} // namespace Zor
