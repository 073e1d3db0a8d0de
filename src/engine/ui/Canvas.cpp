#include "engine/ui/Canvas.h"

#include "engine/render/SortingLayer.h"

namespace engine {

std::string Canvas::sortingLayerName() const {
    return SortingLayer::IDToName(sortingLayerID_);
}
void Canvas::SetSortingLayerName(std::string_view name) {
    sortingLayerID_ = SortingLayer::NameToID(name);
}

void Canvas::OnEnable() {}
void Canvas::OnDisable() {}
void Canvas::OnDestroy() {}

} // namespace engine
