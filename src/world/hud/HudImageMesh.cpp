#include "world/hud/HudImageMesh.h"

#include "world/hud/HudSpriteManager.h"

#include <algorithm>

namespace Zor {

void HudImageMesh::SetSpriteName(const std::string& name) {
    if (name != _spriteName) {
        _spriteName = name;
        _graphicsDirty = true;
    }
}

void HudImageMesh::SetHeight(int height) {
    if (height != _height) {
        _height = height;
        _graphicsDirty = true;
    }
}

float HudImageMesh::percent() const {
    return std::clamp(_percent, 0.0f, 1.0f);
}

void HudImageMesh::SetPercent(float percent) {
    if (percent != _percent) {
        _percent = percent;
        _graphicsDirty = true;
    }
}

void HudImageMesh::Start() {
    if (HudSpriteManager* sprites = HudSpriteManager::Instance()) {
        meshRenderer()->SetSharedMaterial(sprites->spriteMaterial());
        _graphicsDirty = true;
    }
}

void HudImageMesh::DoGenerateMesh() {
    HudSpriteManager* sprites = HudSpriteManager::Instance();
    if (!sprites) {
        return;
    }
    const HudSpriteInfo& info = sprites->FindSpriteInfo(_spriteName);
    const int w = _height * info.widthInPixel / std::max(1, info.heightInPixel);
    BuildImageQuad(static_cast<float>(w), static_cast<float>(_height), percent(),
                   {info.x, info.y, info.width, info.height});
}

} // namespace Zor
