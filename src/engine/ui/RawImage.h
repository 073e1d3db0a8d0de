#pragma once
// The UI raw image: a whole texture (or the part uvRect names), tinted. One quad, vertices bottom
// left, top left, top right, bottom right, uv0 the corners of uvRect.
#include "engine/math/Rect.h"
#include "engine/render/Texture.h"
#include "engine/ui/graphics/MaskableGraphic.h"

namespace engine {

class RawImage : public MaskableGraphic {
    ZOR_OBJECT(RawImage, MaskableGraphic, "UI.RawImage")
public:
    Texture* texture() const { return texture_.get(); }
    // Material dirty when it changes (the drawn texture), vertices not.
    void SetTexture(Texture* t);
    const Rect& uvRect() const { return uvRect_; }
    // Vertices dirty when it changes.
    void SetUVRect(const Rect& r);
    // The texture, else white.
    Texture* mainTexture() const override;
    // The texture's size times uvRect's as sizeDelta, with anchorMax moved onto anchorMin (so the
    // size is that whatever the parent's).
    void SetNativeSize() override;

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    Ref<Texture> texture_;
    Rect uvRect_{0, 0, 1, 1};
};

} // namespace engine
