#include "fx/post/RadialBlurEffect.h"

#include "engine/core/GameObject.h"
#include "engine/math/Vector4.h"
#include "engine/render/Graphics.h"
#include "engine/render/Shader.h"
#include "fx/post/PostProcessing.h"

namespace Zor {

void RadialBlurEffect::InitPropertyToId() {
    _radialBlurCenter = engine::Shader::PropertyToID("_radialBlurCenter");
    _radialBlurFactor = engine::Shader::PropertyToID("_radialBlurFactor");
}

void RadialBlurEffect::Awake() {
    InitPropertyToId();
    _postProcessing = GetComponent<PostProcessing>();
}

void RadialBlurEffect::OnRenderImage(engine::RenderTexture* source, engine::RenderTexture* destination) {
    PostProcessing* settings = _postProcessing.get();
    if (!settings) {
        engine::Graphics::Blit(source, destination);
        return;
    }
    engine::Material* mat = settings->commonMat();
    mat->SetFloat(_radialBlurFactor, settings->radialBlurFactor);
    mat->SetVector(_radialBlurCenter,
                   engine::Vector4(settings->radialBlurCenterX, settings->radialBlurCenterY, 0, 0));
    engine::Graphics::Blit(source, destination, mat, 5);
}

} // namespace Zor
