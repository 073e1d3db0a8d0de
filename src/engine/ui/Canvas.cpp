#include "engine/ui/Canvas.h"

#include "engine/render/SortingLayer.h"

namespace engine {

std::string Canvas::sortingLayerName() const {
    return SortingLayer::IDToName(sortingLayerID_);
}
void Canvas::SetSortingLayerName(std::string_view name) {
    sortingLayerID_ = SortingLayer::NameToID(name);
}

} // namespace engine
