#include "resources/AsyncImage.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace Zor {

namespace {
// The name of the nearest enclosing panel's object, "" when there is none.
std::string PanelName(const engine::GameObject* go) {
    for (; go; go = go->Parent()) {
        if (go->GetComponent("PanelBehaviour")) {
            return go->name();
        }
    }
    return {};
}
} // namespace

engine::Image* AsyncImage::image() {
    if (!_image) {
        _image = GetComponent<engine::Image>();
    }
    return _image.get();
}

void AsyncImage::Awake() {
    ClearImage();
}

void AsyncImage::ClearImage() {
    if (engine::Image* img = image()) {
        img->SetEnabled(false);
        img->SetSprite(nullptr);
    }
}

void AsyncImage::SetImageId(const std::string& id) {
    if (id == _imageId) {
        return;
    }
    UnloadSprite();
    _imageId = id;
    if (gameObject()->activeInHierarchy()) {
        LoadImage();
    }
}

void AsyncImage::LoadImage() {
    if (_imageId.empty()) {
        return;
    }
    if (_imageId.find('@') == std::string::npos) {
        engine::Log::Error("AsyncImage:Invalid Sprite Name :{0}, NodeName: {1}, PanelName: {2}", _imageId,
                           gameObject()->name(), PanelName(gameObject()));
        return;
    }
    AsyncImageLoadManager* manager = AsyncImageLoadManager::Instance();
    if (!manager) {
        return;
    }
    // A second load before the first answer would hold two references and give back one.
    if (_loadSerial > 0) {
        manager->CancelLoad(_loadSerial);
        _loadSerial = 0;
    }
    if (_loaded) {
        manager->Unload(_imageId);
        _loaded = false;
    }
    engine::Ref<AsyncImage> self(this);
    _loadSerial = manager->Load(
        _imageId, AsyncImageLoadCallback::FromFunction(
                      [self](engine::Object* sprite, const std::string&, engine::Object*) {
                          return self ? self->OnLoaded(engine::Cast<engine::Sprite>(sprite)) : false;
                      }));
}

bool AsyncImage::OnLoaded(engine::Sprite* sprite) {
    _loadSerial = 0;
    _loaded = sprite != nullptr;
    if (_loaded) {
        if (engine::Image* img = image()) {
            img->SetSprite(sprite);
            img->SetEnabled(true);
        }
    }
    return _loaded;
}

void AsyncImage::OnEnable() {
    if (!_imageId.empty() && _loadSerial == 0 && !_loaded) {
        LoadImage();
    }
}

void AsyncImage::OnDisable() {
    if (_autoUnload) {
        UnloadSprite();
    }
}

void AsyncImage::OnDestroy() {
    UnloadSprite();
}

void AsyncImage::UnloadSprite() {
    ClearImage();
    AsyncImageLoadManager* manager = AsyncImageLoadManager::Instance();
    if (_loadSerial > 0) {
        if (manager) {
            manager->CancelLoad(_loadSerial);
        }
        _loadSerial = 0;
    }
    if (_loaded) {
        if (manager) {
            manager->Unload(_imageId);
        }
        _loaded = false;
    }
}

} // namespace Zor
