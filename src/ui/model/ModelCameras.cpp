#include "ui/model/ModelCameras.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/LayerMask.h"

namespace Zor {

engine::Camera* MakeModelCamera(const char* name, engine::Transform* modelRoot,
                                const ModelCameraSettings& settings) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform()->SetParent(modelRoot, false);
    const int layer = engine::LayerMask::NameToLayer(kModelLayerName);
    go->SetLayer(layer);
    auto* camera = go->AddComponent<engine::Camera>();
    camera->fieldOfView = settings.fieldOfView;
    camera->farClipPlane = 100.0f;
    camera->orthographic = settings.orthographic;
    camera->orthographicSize = 1.0f;
    camera->cullingMask = layer >= 0 && layer < 32 ? 1u << static_cast<unsigned>(layer) : 0u;
    camera->clearFlags = settings.clearFlags;
    camera->backgroundColor = settings.background;
    camera->allowHDR = false;
    camera->allowMSAA = false;
    camera->useOcclusionCulling = false;
    return camera;
}

} // namespace Zor
