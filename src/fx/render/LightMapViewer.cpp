#include "fx/render/LightMapViewer.h"

#include "engine/render/MeshRenderer.h"

namespace Zor {

void LightMapViewer::Start() {
    if (auto* renderer = GetComponent<engine::MeshRenderer>()) {
        _lightMapIndex = renderer->lightmapIndex;
        _lightMaplightmapScaleOffset = renderer->lightmapScaleOffset;
    }
}

void LightMapViewer::DeclareFields(engine::SerializedFields::Declarer<LightMapViewer>& f) {
    f.Field("_lightMapIndex", &LightMapViewer::_lightMapIndex)
        .Field("_lightMaplightmapScaleOffset", &LightMapViewer::_lightMaplightmapScaleOffset);
}

} // namespace Zor
