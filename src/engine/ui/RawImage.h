#pragma once
// The UI raw image: shows a whole texture, tinted.
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/render/Texture.h"

namespace engine {

class RawImage : public Behaviour {
    ZOR_OBJECT(RawImage, Behaviour, "UI.RawImage")
public:
    Texture* texture() const { return texture_.get(); }
    void SetTexture(Texture* texture) { texture_ = texture; }

    Color color = Color::white;

private:
    Ref<Texture> texture_;
};

} // namespace engine
