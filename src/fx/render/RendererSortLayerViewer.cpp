#include "fx/render/RendererSortLayerViewer.h"

#include "engine/render/MeshRenderer.h"

namespace Zor {

void RendererSortLayerViewer::OnEnable() {
    if (auto* renderer = GetComponent<engine::MeshRenderer>()) {
        _layerName = renderer->sortingLayerName();
        _layerIndex = renderer->sortingOrder();
    }
}

void RendererSortLayerViewer::DeclareFields(engine::SerializedFields::Declarer<RendererSortLayerViewer>& f) {
    f.Field("_layerName", &RendererSortLayerViewer::_layerName)
        .Field("_layerIndex", &RendererSortLayerViewer::_layerIndex);
}

} // namespace Zor
