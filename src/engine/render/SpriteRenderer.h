#pragma once
// Draws a sprite, tinted by `color`, optionally mirrored.
#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer final : public Renderer {
    ZOR_OBJECT(SpriteRenderer, Renderer, "SpriteRenderer")
public:
    Sprite* sprite() const { return sprite_.get(); }
    void SetSprite(Sprite* sprite) { sprite_ = sprite; }

    Color color = Color::white;
    bool flipX = false;
    bool flipY = false;

private:
    Ref<Sprite> sprite_;
};

} // namespace engine
