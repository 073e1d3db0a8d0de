#pragma once
namespace engine {

// The world layer's addable components (the colliders, world text) with their serialised fields,
// and its frame service, engine module "world": pending scene loads advance in EarlyUpdate, the
// culling groups are evaluated in the Culling phase, pending loads are dropped when the engine
// goes. Calling it again does nothing new.
void RegisterWorldComponents();

} // namespace engine
