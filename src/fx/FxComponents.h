#pragma once
// The effects layer's addable components (the baked-curve animation player, the render helpers
// and the world's small effect helpers) and its frame service "fx" (docs/host.md, docs/effects.md).
namespace Zor {

// Declares every effects component with its stored fields; calling it again does nothing new.
void RegisterFxComponents();

} // namespace Zor
