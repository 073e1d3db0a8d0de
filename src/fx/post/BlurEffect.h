#pragma once
// The separable blur of PostProcessing, a step of its camera's image-effect chain: the image is
// reduced to 1/samplerScale (a divisor below 1 counts as 1, work textures at least 1 x 1), blurred
// blurNum times vertically then horizontally, and drawn back.
//
// Snapshot mode (renderTexDirty, raised through RequestSnapshot by the UI root): the frame is
// copied unchanged onto the output, the blurred image goes into renderTex instead, the flag is
// cleared and the blur switch of PostProcessing goes back to what it was before the request (so a
// blur the scripts had on stays on, one that was off is off from the next frame).
#include "engine/core/Component.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/RenderTexture.h"

namespace Zor {

class PostProcessing;

class BlurEffect : public engine::Behaviour, public engine::ImageEffect {
    ZOR_OBJECT(BlurEffect, engine::Behaviour, "Zor.BlurEffect")
public:
    bool renderTexDirty = false;

    void InitPropertyToId();
    // The snapshot texture: screen-sized at the first request (24-bit depth, packed 11-11-10-bit
    // float), kept for the life of the component.
    engine::RenderTexture* renderTex();
    // Raises renderTexDirty; after the snapshot the blur switch becomes `blurAfterSnapshot`.
    void RequestSnapshot(bool blurAfterSnapshot);

    void Awake() override;
    void OnDestroy() override;
    void OnRenderImage(engine::RenderTexture* source, engine::RenderTexture* destination) override;

private:
    void BlurInto(engine::RenderTexture* source, engine::RenderTexture* output);

    int _Offsets = 0;
    engine::Ref<PostProcessing> _postProcessing;
    engine::Ref<engine::RenderTexture> _renderTex;
    bool _blurAfterSnapshot = false;
};

} // namespace Zor
