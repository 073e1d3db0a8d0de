#pragma once
// The radial blur of PostProcessing, a step of its camera's image-effect chain: one pass towards
// the centre (radialBlurCenterX, radialBlurCenterY) with strength radialBlurFactor.
#include "engine/core/Component.h"
#include "engine/render/ImageEffect.h"

namespace Zor {

class PostProcessing;

class RadialBlurEffect : public engine::Behaviour, public engine::ImageEffect {
    ZOR_OBJECT(RadialBlurEffect, engine::Behaviour, "Zor.RadialBlurEffect")
public:
    void InitPropertyToId();

    void Awake() override;
    void OnRenderImage(engine::RenderTexture* source, engine::RenderTexture* destination) override;

private:
    int _radialBlurCenter = 0;
    int _radialBlurFactor = 0;
    engine::Ref<PostProcessing> _postProcessing;
};

} // namespace Zor
