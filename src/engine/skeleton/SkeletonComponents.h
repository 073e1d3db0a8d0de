#pragma once
namespace engine {

// The UI skeleton component with its serialised fields. Call once before data naming it is read.
void RegisterSkeletonComponents();

} // namespace engine
