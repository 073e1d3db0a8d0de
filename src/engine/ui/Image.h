#pragma once
// The UI image: shows a sprite, tinted, with an optional material. The first piece of the UI
// toolkit; layout and drawing come with it.
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

namespace engine {

class Image : public Behaviour {
    ZOR_OBJECT(Image, Behaviour, "UI.Image")
public:
    Sprite* sprite() const { return sprite_.get(); }
    void SetSprite(Sprite* sprite) { sprite_ = sprite; }
    Material* material() const { return material_.get(); }
    void SetMaterial(Material* material) { material_ = material; }

    Color color = Color::white;

private:
    Ref<Sprite> sprite_;
    Ref<Material> material_;
};

} // namespace engine
