#pragma once
// Shows an atlas image by image id in the world sprite renderer beside it. Holds a reference
// exactly while `_image` is set; Unload does not clear the renderer's sprite.
#include "engine/core/Component.h"
#include "engine/core/SerializedFields.h"
#include "engine/math/Color.h"
#include "engine/render/SpriteRenderer.h"
#include "resources/AsyncImageLoadManager.h"

#include <string>

namespace Zor {

class AsyncSprite : public engine::Behaviour {
    ZOR_OBJECT(AsyncSprite, engine::Behaviour, "Zor.AsyncSprite")
public:
    const std::string& imageId() const { return _imageId; }
    void SetImageId(const std::string& id);
    const engine::Color& color() const { return _color; }
    // Stores the colour and applies it to the renderer.
    void SetColor(const engine::Color& c);
    engine::SpriteRenderer* spriteRenderer();
    engine::Sprite* sprite() const { return _image.get(); }
    int loadSerial() const { return _loadSerial; }

    void Load();
    void Unload();
    void OnDestroy() override;

    // Writing the field directly only stores the colour.
    engine::Color _color = engine::Color::white;

    static void DeclareFields(engine::SerializedFields::Declarer<AsyncSprite>& f) {
        f.Field("_imageId", &AsyncSprite::_imageId).Field("_color", &AsyncSprite::_color);
    }

private:
    bool OnLoaded(engine::Sprite* sprite);

    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
    std::string _imageId;
    engine::Ref<engine::Sprite> _image;
    int _loadSerial = 0;
    bool _holding = false; // the reference of _imageId, even if the sprite was destroyed meanwhile
};

} // namespace Zor
