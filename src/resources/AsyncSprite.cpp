#include "resources/AsyncSprite.h"

namespace Zor {

engine::SpriteRenderer* AsyncSprite::spriteRenderer() {
    if (!_spriteRenderer) {
        _spriteRenderer = GetComponent<engine::SpriteRenderer>();
    }
    return _spriteRenderer.get();
}

void AsyncSprite::SetImageId(const std::string& id) {
    if (id == _imageId) {
        return;
    }
    Unload();
    _imageId = id;
    Load();
}

void AsyncSprite::SetColor(const engine::Color& c) {
    _color = c;
    if (auto* r = spriteRenderer()) {
        r->color = c;
    }
}

void AsyncSprite::Load() {
    Unload();
    AsyncImageLoadManager* manager = AsyncImageLoadManager::Instance();
    if (_imageId.size() < 4 || !manager) {
        return;
    }
    engine::Ref<AsyncSprite> self(this);
    _loadSerial = manager->Load(
        _imageId, AsyncImageLoadCallback::FromFunction(
                      [self](engine::Object* sprite, const std::string&, engine::Object*) {
                          return self ? self->OnLoaded(engine::Cast<engine::Sprite>(sprite)) : false;
                      }));
}

bool AsyncSprite::OnLoaded(engine::Sprite* sprite) {
    _loadSerial = 0;
    _image = sprite;
    _holding = sprite != nullptr;
    if (auto* r = spriteRenderer()) {
        r->SetSprite(sprite);
    }
    return sprite != nullptr;
}

void AsyncSprite::Unload() {
    AsyncImageLoadManager* manager = AsyncImageLoadManager::Instance();
    if (_loadSerial > 0) {
        if (manager) {
            manager->CancelLoad(_loadSerial);
        }
        _loadSerial = 0;
    }
    if (_holding) {
        if (manager) {
            manager->Unload(_imageId);
        }
        _holding = false;
    }
    _image.reset();
}

void AsyncSprite::OnDestroy() {
    Unload();
}

} // namespace Zor
