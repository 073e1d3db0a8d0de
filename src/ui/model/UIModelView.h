#pragma once
// A 3D model shown in a raw image: two private cameras under the view's own model root draw the
// model into two render textures, one cleared to opaque black ("Black", ARGB32) and one to opaque
// white ("White", R8); the raw image shows them through "Zor/UI/UIModel", which takes the model's
// coverage from the difference of the two and fades it towards grey by `grayValue`.
//
// The model roots ("ModelRoot_<index>") live under the shared root "UIModelRoot", which is kept
// across scene loads, at ((index mod 50) x 10 + (index / 150) x 500, (index mod 30) x 50 + 100, 0),
// all on the layer "UIModel" that only the model cameras see. A view takes the lowest index no
// live view holds and gives it back when destroyed, so two live views never share a place.
//
// The textures exist only while the view is enabled, sized to the element's rectangle in screen
// pixels (the rectangle times Utility::GetUIFontScale(), truncated, at least 1 x 1), without mip
// maps, with point filtering. Destroying the view destroys its root with the model in it, both
// cameras, both textures and the raw image's material.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/events/EventHandlers.h"

#include <string>

namespace Zor {

class ModelSlots;

class UIModelView : public engine::Behaviour, public engine::IDragHandler {
    ZOR_OBJECT(UIModelView, engine::Behaviour, "Zor.UIModelView")
public:
    // The shared root "UIModelRoot", made on first need.
    static engine::Transform* globalUIModelRoot();
    static ModelSlots& s_slots();
    // Where the root of that index sits under the shared root.
    static engine::Vector3 ModelRootPosition(int index);

    float scale() const { return _scale; }
    void SetScale(float scale);
    const engine::Vector3& offset() const { return _offset; }
    void SetOffset(const engine::Vector3& offset);
    const engine::Vector3& angles() const { return _angles; }
    void SetAngles(const engine::Vector3& angles);
    int cameraFieldOfView() const { return _cameraFieldOfView; }
    void SetCameraFieldOfView(int degrees);
    float grayValue() const { return _grayValue; }
    // Clamped to 0..1 and written to the material at once.
    void SetGrayValue(float value);
    bool orthographic() const { return _orthographic; }
    void SetOrthographic(bool on);
    bool enableRotate() const { return _enableRotate; }
    void SetEnableRotate(bool on) { _enableRotate = on; }
    const std::string& modelName() const { return _modelName; }
    // Renames a shown model at once.
    void SetModelName(const std::string& name);
    engine::GameObject* model() const { return _model.get(); }
    void SetModel(engine::GameObject* model);

    // -1 until the view first needs it.
    int modelIndex() const { return _modelIndex; }
    engine::Transform* modelRoot() const { return _modelRoot.get(); }
    engine::Camera* blackCamera() const { return _blackCamera.get(); }
    engine::Camera* whiteCamera() const { return _whiteCamera.get(); }
    engine::RenderTexture* blackRenderTexture() const { return _blackRenderTexture.get(); }
    engine::RenderTexture* whiteRenderTexture() const { return _whiteRenderTexture.get(); }
    engine::RawImage* rawImage();
    engine::Material* material() const { return _material.get(); }

    void OnDrag(engine::PointerEventData& eventData) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    float _scale = 1.0f;
    engine::Vector3 _offset{0.0f, -1.0f, 3.73f};
    engine::Vector3 _angles{0.0f, 180.0f, 0.0f};
    int _cameraFieldOfView = 25;
    float _grayValue = 0.0f;
    bool _orthographic = false;
    bool _enableRotate = true;
    std::string _modelName = "UIModel";

private:
    // The raw image's own material, made once there is a raw image (at creation as a rule).
    void EnsureMaterial();
    engine::Transform* EnsureModelRoot();
    void EnsureCameras();
    void EnsureTextures();
    void ReleaseTextures();
    void PlaceModel();

    engine::Ref<engine::RawImage> _rawImage;
    engine::Ref<engine::GameObject> _model;
    int _modelIndex = -1;
    engine::Ref<engine::Camera> _blackCamera;
    engine::Ref<engine::Camera> _whiteCamera;
    engine::Ref<engine::RenderTexture> _blackRenderTexture;
    engine::Ref<engine::RenderTexture> _whiteRenderTexture;
    engine::Ref<engine::Transform> _modelRoot;
    engine::Ref<engine::Material> _material;
};

} // namespace Zor
