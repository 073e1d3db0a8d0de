#include "fx/post/BlurEffect.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectStore.h"
#include "engine/math/Vector4.h"
#include "engine/render/Graphics.h"
#include "engine/render/Shader.h"
#include "fx/post/PostProcessing.h"

#include <algorithm>

namespace Zor {

using engine::Graphics;
using engine::RenderTexture;

void BlurEffect::InitPropertyToId() {
    _Offsets = engine::Shader::PropertyToID("_Offsets");
}

void BlurEffect::Awake() {
    InitPropertyToId();
    _postProcessing = GetComponent<PostProcessing>();
}

void BlurEffect::OnDestroy() {
    if (_renderTex) {
        engine::Object::DestroyImmediate(_renderTex.get());
    }
}

RenderTexture* BlurEffect::renderTex() {
    if (!_renderTex) {
        _renderTex =
            engine::ObjectStore::Create<RenderTexture>(engine::Screen::width(), engine::Screen::height(), 24,
                                                       engine::RenderTextureFormat::RGB111110Float);
    }
    return _renderTex.get();
}

void BlurEffect::RequestSnapshot(bool blurAfterSnapshot) {
    renderTexDirty = true;
    _blurAfterSnapshot = blurAfterSnapshot;
}

void BlurEffect::OnRenderImage(RenderTexture* source, RenderTexture* destination) {
    if (!renderTexDirty) {
        BlurInto(source, destination);
        return;
    }
    Graphics::Blit(source, destination);
    renderTexDirty = false;
    BlurInto(source, renderTex());
    const bool after = _blurAfterSnapshot;
    _blurAfterSnapshot = false;
    if (_postProcessing) {
        _postProcessing->SetUseBlur(after);
    }
}

void BlurEffect::BlurInto(RenderTexture* source, RenderTexture* output) {
    PostProcessing* settings = _postProcessing.get();
    if (!settings) {
        Graphics::Blit(source, output);
        return;
    }
    const int divisor = std::max(1, settings->samplerScale);
    const int width = std::max(1, source->width() / divisor);
    const int height = std::max(1, source->height() / divisor);
    RenderTexture* a = RenderTexture::GetTemporary(width, height, 0, source->format());
    RenderTexture* b = RenderTexture::GetTemporary(width, height, 0, source->format());
    Graphics::Blit(source, a);
    engine::Material* mat = settings->commonMat();
    for (int i = 0; i < settings->blurNum; ++i) {
        mat->SetVector(_Offsets, engine::Vector4(0, settings->samplerRadius, 0, 0));
        Graphics::Blit(a, b, mat, 6);
        mat->SetVector(_Offsets, engine::Vector4(settings->samplerRadius, 0, 0, 0));
        Graphics::Blit(b, a, mat, 6);
    }
    Graphics::Blit(a, output);
    RenderTexture::ReleaseTemporary(a);
    RenderTexture::ReleaseTemporary(b);
}

} // namespace Zor
