#pragma once
namespace Zor {

// The world scene's addable components with their serialised fields (culling manager and
// behaviour, the authored streaming levels, the scene loader, the battle-report player, the fog
// grid tool, the map camera and its input, screen picking, the mini-game loader). Calling it again
// does nothing new.
void RegisterWorldComponents();

} // namespace Zor
