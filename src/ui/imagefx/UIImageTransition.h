#pragma once
// A circular reveal of the image of its object, growing from the rectangle's pivot: on enabling,
// on every rebuild of the image's mesh and on StartTransition the material gets "_CenterX" and
// "_CenterY" (the pivot), "_UvRect" (the sprite's uv rectangle) and the radius starts again at 0;
// every frame while the image has a sprite and the radius is not above MAX_RADIUS, "_Radius" is
// written and the radius grows by transitionSpeed / 100 x frame time (2.8 s at the default speed).
//
// Each transition has its own material of "Hidden/UI/UIImageTransition", so two reveals on screen
// each show their own centre, uv rectangle and radius.
#include "engine/core/SerializedFields.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/graphics/BaseMeshEffect.h"

namespace Zor {

class UIImageTransition final : public engine::BaseMeshEffect {
    ZOR_OBJECT(UIImageTransition, engine::BaseMeshEffect, "Zor.UIImageTransition")
public:
    static constexpr const char* kShaderName = "Hidden/UI/UIImageTransition";
    static constexpr float MAX_RADIUS = 1.4f;

    float transitionSpeed() const { return _transitionSpeed; }
    void SetTransitionSpeed(float speed);
    void StartTransition();
    float targetRadius() const { return _targetRadius; }
    engine::Material* transitionMaterial() const { return _material.get(); }

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;
    void ModifyMesh(engine::VertexHelper& vh) override;

    static void DeclareFields(engine::SerializedFields::Declarer<UIImageTransition>& f);

    static int s_paramCenterX;
    static int s_paramCenterY;
    static int s_paramRadius;
    static int s_paramUvRect;
    float _transitionSpeed = 50.0f;
    float _targetRadius = 0.0f;
    engine::Ref<engine::Image> _image;

private:
    engine::Image* image();

    engine::Ref<engine::Material> _material;
};

} // namespace Zor
