#include "fx/post/BloomEffect.h"

#include "core/components/ScreenResizeManager.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/render/Graphics.h"
#include "engine/render/Shader.h"
#include "fx/post/BloomPlan.h"
#include "fx/post/PostProcessing.h"

#include <algorithm>

namespace Zor {

namespace {

using engine::Graphics;
using engine::RenderTexture;

ScreenResizeManager::OnScreenResizeDelegate ResizeHandler(BloomEffect* self) {
    return ScreenResizeManager::OnScreenResizeDelegate::Bind<&BloomEffect::OnScreenResize>(self);
}

} // namespace

void BloomEffect::InitPropertyToId() {
    _Threshold = engine::Shader::PropertyToID("_Threshold");
    _BloomSamplerScale = engine::Shader::PropertyToID("_BloomSamplerScale");
    _Intensity = engine::Shader::PropertyToID("_Intensity");
    _BaseTex = engine::Shader::PropertyToID("_BaseTex");
}

engine::RenderTextureFormat BloomEffect::SupportedHdrFormat() {
    return RenderTexture::SupportsFormat(engine::RenderTextureFormat::RGB111110Float)
               ? engine::RenderTextureFormat::RGB111110Float
               : engine::RenderTextureFormat::DefaultHDR;
}

void BloomEffect::Awake() {
    InitPropertyToId();
    _postProcessing = GetComponent<PostProcessing>();
    _camera = GetComponent<engine::Camera>();
}

void BloomEffect::TakeSource() {
    _Source = RenderTexture::GetTemporary(engine::Screen::width(), engine::Screen::height(), 24,
                                          SupportedHdrFormat());
}

void BloomEffect::ReleaseSource() {
    RenderTexture::ReleaseTemporary(_Source);
    _Source = nullptr;
}

void BloomEffect::OnEnable() {
    TakeSource();
    if (ScreenResizeManager* manager = ScreenResizeManager::Instance()) {
        manager->resizeDelegate = manager->resizeDelegate + ResizeHandler(this);
    }
}

void BloomEffect::OnDisable() {
    ReleaseSource();
    if (ScreenResizeManager* manager = ScreenResizeManager::Instance()) {
        manager->resizeDelegate = manager->resizeDelegate - ResizeHandler(this);
    }
}

void BloomEffect::OnScreenResize() {
    if (_Source) {
        ReleaseSource();
    }
    TakeSource();
}

void BloomEffect::OnPreRender() {
    if (_camera) {
        _camera->SetTargetTexture(_Source);
    }
}

void BloomEffect::OnPostRender() {
    if (_camera) {
        _camera->SetTargetTexture(nullptr);
    }
    Bloom(_Source, nullptr);
}

void BloomEffect::Bloom(RenderTexture* src, RenderTexture* dest) {
    PostProcessing* settings = _postProcessing.get();
    std::optional<BloomPlan> plan = settings
                                        ? BloomPlan::For(engine::Screen::width(), engine::Screen::height(),
                                                         settings->renderTextureResolutoinFactor)
                                        : std::nullopt;
    if (!plan) {
        Graphics::Blit(src, dest);
        return;
    }
    engine::Material* mat = settings->commonMat();
    mat->SetFloat(_Threshold, engine::Mathf::GammaToLinearSpace(settings->threshold));
    mat->SetFloat(_BloomSamplerScale, plan->samplerScale);
    mat->SetFloat(_Intensity, std::max(0.0f, settings->intensity));

    RenderTexture* prefiltered = RenderTexture::GetTemporary(plan->width, plan->height, 0);
    Graphics::Blit(src, prefiltered, mat, 0);
    RenderTexture* current = prefiltered;
    const int iterations = plan->iterations();
    for (int k = 0; k < iterations; ++k) {
        const BloomPlan::Size& size = plan->levels[static_cast<std::size_t>(k)];
        m_blurBuffer1[static_cast<std::size_t>(k)] = RenderTexture::GetTemporary(size.width, size.height, 0);
        Graphics::Blit(current, m_blurBuffer1[static_cast<std::size_t>(k)], mat, 1);
        current = m_blurBuffer1[static_cast<std::size_t>(k)];
    }
    for (int k = iterations - 2; k >= 0; --k) {
        RenderTexture* level = m_blurBuffer1[static_cast<std::size_t>(k)];
        mat->SetTexture(_BaseTex, level);
        m_blurBuffer2[static_cast<std::size_t>(k)] =
            RenderTexture::GetTemporary(level->width(), level->height(), 0);
        Graphics::Blit(current, m_blurBuffer2[static_cast<std::size_t>(k)], mat, 2);
        current = m_blurBuffer2[static_cast<std::size_t>(k)];
    }
    RenderTexture* last =
        RenderTexture::GetTemporary(current->width(), current->height(), 0, current->format());
    Graphics::Blit(current, last, mat, 3);
    mat->SetTexture(_BaseTex, src);
    Graphics::Blit(last, dest, mat, 4);

    for (std::size_t k = 0; k < kMaxIterations; ++k) {
        RenderTexture::ReleaseTemporary(m_blurBuffer1[k]);
        RenderTexture::ReleaseTemporary(m_blurBuffer2[k]);
        m_blurBuffer1[k] = nullptr;
        m_blurBuffer2[k] = nullptr;
    }
    RenderTexture::ReleaseTemporary(last);
    RenderTexture::ReleaseTemporary(prefiltered);
    // The material keeps no reference to this frame's textures.
    mat->SetTexture(_BaseTex, nullptr);
}

} // namespace Zor
