#pragma once
// A 3D model drawn straight onto the screen by a private camera ("RenderCamera", depth
// `cameraDepth`, clearing depth only) whose viewport is the element's screen rectangle: the
// bounding box of the element's four world corners projected through the panel canvas's camera,
// over the screen size.
//
// The model roots ("ModelViewportRoot_<index>", at (index x 10, 200, 0)) live under the shared root
// "UIModelViewportRoot", which is kept across scene loads and sits 10000 units below the origin,
// apart from UIModelView's roots (the two families cull the same layer). A viewport takes the
// lowest index no live viewport holds and gives it back when destroyed.
//
// The viewport follows the element while the panel is open: on the size, hierarchy, canvas-group
// and parent notices, and just before its camera draws each frame (ViewportFollower), so that
// moving or scaling (a scroll list, the panel's open tween) keeps it on the element. Outside an
// open panel it keeps its last rectangle.
#include "engine/core/GameObject.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/ui/events/EventHandlers.h"
#include "ui/PanelSubRenderer.h"

namespace Zor {

class ModelSlots;

class UIModelViewport : public PanelSubRenderer, public engine::IDragHandler {
    ZOR_OBJECT(UIModelViewport, PanelSubRenderer, "Zor.UIModelViewport")
public:
    static constexpr float kSharedRootY = -10000.0f;
    static engine::Transform* globalUIModelRoot();
    static ModelSlots& s_slots();
    static engine::Vector3 ModelRootPosition(int index);

    int cameraDepth() const { return _cameraDepth; }
    // Applied to the camera, made when needed.
    void SetCameraDepth(int depth);
    float scale() const { return _scale; }
    void SetScale(float scale);
    const engine::Vector3& offset() const { return _offset; }
    void SetOffset(const engine::Vector3& offset);
    const engine::Vector3& angles() const { return _angles; }
    void SetAngles(const engine::Vector3& angles);
    bool orthographic() const { return _orthographic; }
    void SetOrthographic(bool on);
    bool enableRotate() const { return _enableRotate; }
    void SetEnableRotate(bool on) { _enableRotate = on; }
    engine::GameObject* model() const { return _model.get(); }
    void SetModel(engine::GameObject* model);

    int modelIndex() const { return _modelIndex; }
    engine::Transform* modelRoot() const { return _modelRoot.get(); }
    engine::Camera* renderCamera() const { return _renderCamera.get(); }
    // Recomputes the camera's viewport rectangle (only while playing and the panel is open).
    void UpdateViewport();

    void OnDrag(engine::PointerEventData& eventData) override;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnRectTransformDimensionsChange() override;
    void OnCanvasHierarchyChanged() override;
    void OnCanvasGroupChanged() override;
    void OnTransformParentChanged() override;

    int _cameraDepth = 11;
    float _scale = 1.0f;
    engine::Vector3 _offset{0.0f, -1.0f, 3.73f};
    engine::Vector3 _angles{0.0f, 180.0f, 0.0f};
    bool _orthographic = false;
    bool _enableRotate = true;

private:
    engine::Transform* EnsureModelRoot();
    engine::Camera* EnsureCamera();
    void PlaceModel();

    engine::Ref<engine::GameObject> _model;
    int _modelIndex = -1;
    engine::Ref<engine::Camera> _renderCamera;
    engine::Ref<engine::Transform> _modelRoot;
};

} // namespace Zor
