#pragma once
// The order draw sources break ties by: the active scene objects in pre-order, roots in creation
// order, children in sibling order. Renderers and canvases number their objects the same way, so
// items of both sources interleave by hierarchy.
#include <cstdint>
#include <functional>

namespace engine {

class GameObject;

// Calls visit(object, index) for every active, not destroy-pending scene object in pre-order
// (an inactive or destroy-pending object's subtree is skipped); index counts from 0.
void VisitActiveScene(const std::function<void(GameObject&, std::uint64_t)>& visit);

} // namespace engine
