#pragma once
// The bloom of PostProcessing: while enabled its camera draws into a full-screen HDR texture
// (_Source, from the temporary pool, renewed on a screen resize), and after the camera rendered the
// bloom of that image is composited onto the screen: a bright-pass into a reduced texture,
// down-sampled by halves (BloomPlan), up-sampled and added back level by level, then combined with
// the camera image. Every work texture goes back to the pool in the same frame.
#include "bindings/Callbacks.h"
#include "engine/core/Component.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraListener.h"
#include "engine/render/RenderTexture.h"

#include <array>

namespace Zor {

class PostProcessing;

class BloomEffect : public engine::Behaviour, public engine::CameraListener {
    ZOR_OBJECT(BloomEffect, engine::Behaviour, "Zor.BloomEffect")
public:
    static constexpr int kMaxIterations = 16;

    void InitPropertyToId();
    // The packed 11-11-10-bit float format when the device draws into it, else the default HDR one.
    static engine::RenderTextureFormat SupportedHdrFormat();
    // The screen-resize handler: _Source taken anew at the new size.
    void OnScreenResize();
    // One bloom of `src` onto `dest` (null: the screen); a plain copy when the screen is too small.
    void Bloom(engine::RenderTexture* src, engine::RenderTexture* dest);

    engine::RenderTexture* source() const { return _Source; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPreRender() override;
    void OnPostRender() override;

private:
    void TakeSource();
    void ReleaseSource();

    std::array<engine::RenderTexture*, kMaxIterations> m_blurBuffer1{};
    std::array<engine::RenderTexture*, kMaxIterations> m_blurBuffer2{};
    engine::RenderTexture* _Source = nullptr;
    int _Threshold = 0;
    int _BloomSamplerScale = 0;
    int _Intensity = 0;
    int _BaseTex = 0;
    engine::Ref<PostProcessing> _postProcessing;
    engine::Ref<engine::Camera> _camera;
};

} // namespace Zor
