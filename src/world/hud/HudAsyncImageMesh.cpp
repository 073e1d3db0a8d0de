#include "world/hud/HudAsyncImageMesh.h"

#include "resources/AsyncImageLoadManager.h"

#include <algorithm>

namespace Zor {

void HudAsyncImageMesh::SetImageId(const std::string& imageId) {
    if (imageId == _imageId) {
        return;
    }
    Unload();
    _imageId = imageId;
    _graphicsDirty = true;
    Load();
}

void HudAsyncImageMesh::SetHeight(int height) {
    if (height != _height) {
        _height = height;
        _graphicsDirty = true;
    }
}

float HudAsyncImageMesh::percent() const {
    return std::clamp(_percent, 0.0f, 1.0f);
}

void HudAsyncImageMesh::SetPercent(float percent) {
    if (percent != _percent) {
        _percent = percent;
        _graphicsDirty = true;
    }
}

void HudAsyncImageMesh::Start() {
    Load();
}

void HudAsyncImageMesh::OnDestroy() {
    Unload();
    HudMeshBase::OnDestroy();
}

void HudAsyncImageMesh::Load() {
    Unload();
    AsyncImageLoadManager* manager = AsyncImageLoadManager::Instance();
    if (_imageId.size() <= 3 || !manager) {
        return;
    }
    engine::Ref<HudAsyncImageMesh> self(this);
    _loadSerial = manager->Load(
        _imageId, AsyncImageLoadCallback::FromFunction(
                      [self](engine::Object* sprite, const std::string&, engine::Object* material) {
                          return self && self->OnLoaded(engine::Cast<engine::Sprite>(sprite),
                                                        engine::Cast<engine::Material>(material));
                      }));
}

void HudAsyncImageMesh::Unload() {
    AsyncImageLoadManager* manager = AsyncImageLoadManager::Instance();
    if (_loadSerial > 0) {
        if (manager) {
            manager->CancelLoad(_loadSerial);
        }
        _loadSerial = 0;
    }
    if (_image) {
        if (manager) {
            manager->Unload(_imageId);
        }
        _image = nullptr;
    }
}

// Keeps the reference only for a sprite: a failed load holds nothing to give back.
bool HudAsyncImageMesh::OnLoaded(engine::Sprite* sprite, engine::Material* material) {
    _loadSerial = 0;
    _image = sprite;
    meshRenderer()->SetSharedMaterial(material);
    _graphicsDirty = true;
    return sprite != nullptr;
}

void HudAsyncImageMesh::DoGenerateMesh() {
    engine::Sprite* sprite = _image.get();
    if (!sprite) {
        ClearLists();
        ApplyMesh(); // an element without an image shows nothing, not its last quad
        return;
    }
    const engine::Rect r = sprite->textureRect();
    const engine::Texture2D* texture = sprite->texture();
    const float tw = texture ? static_cast<float>(texture->width()) : 1.0f;
    const float th = texture ? static_cast<float>(texture->height()) : 1.0f;
    const float h = static_cast<float>(_height);
    const float w = r.width * h / std::max(1.0f, r.height);
    BuildImageQuad(w, h, percent(), {r.x / tw, r.y / th, r.width / tw, r.height / th});
}

} // namespace Zor
