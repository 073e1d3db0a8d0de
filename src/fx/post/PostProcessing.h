#pragma once
// The screen effects of a camera: one component that switches a bloom, a separable blur and a
// radial blur on and off and holds all their parameters. Each effect is a component of its own on
// the same object, found or added on first need (bloom, blur, radial blur); all draw with one
// shared material of "Hidden/ImageEffect/PostProcessEffect" and pick the shader pass by number
// (docs/effects.md, "Post-processing").
//
// The effects are on only while this component is enabled and their switch is set, and only while
// the application is playing: enabling applies the switches (UpdateEffect), disabling turns all
// three off (StopAllEffect). Writing a switch field stores it; the use... setters apply at once.
#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace Zor {

class BloomEffect;
class BlurEffect;
class RadialBlurEffect;

class PostProcessing : public engine::Behaviour {
    ZOR_OBJECT(PostProcessing, engine::Behaviour, "Zor.PostProcessing")
public:
    static constexpr const char* kShaderName = "Hidden/ImageEffect/PostProcessEffect";

    bool _useBlur = false;
    int blurNum = 2;      // blur repetitions, each one vertical and one horizontal pass
    int samplerScale = 2; // divisor of the source size for the blur's work textures (below 1: 1)
    float samplerRadius = 0;
    bool _useBloom = false;
    float threshold = 1.3f; // gamma space
    float renderTextureResolutoinFactor = 0.25f;
    float intensity = 0.25f; // negative values act as 0
    bool _useRadialBlur = false;
    float radialBlurCenterX = 0.5f;
    float radialBlurCenterY = 0.5f;
    float radialBlurFactor = 0.03f;

    bool useBlur() const { return _useBlur; }
    void SetUseBlur(bool on);
    bool useBloom() const { return _useBloom; }
    void SetUseBloom(bool on);
    bool useRadialBlur() const { return _useRadialBlur; }
    void SetUseRadialBlur(bool on);

    // While playing and enabled: the enabled states of bloom, blur and radial blur, in this
    // order, from the switches (creating any effect that is missing).
    void UpdateEffect();
    // While playing: bloom, blur and radial blur disabled, in this order.
    void StopAllEffect();

    // Made on first use.
    engine::Material* commonMat();
    // The cached effect, else the one on the object, else a new one; cached.
    BloomEffect* bloom();
    BlurEffect* blur();
    RadialBlurEffect* radialBlur();

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<engine::Material> _commonMat;
    engine::Ref<BloomEffect> _bloom;
    engine::Ref<BlurEffect> _blur;
    engine::Ref<RadialBlurEffect> _radialBlur;
};

} // namespace Zor
