#include "world/hud/HudSpriteManager.h"

#include "engine/core/ObjectStore.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteAtlas.h"
#include "resources/AssetLoadManager.h"

#include <vector>

namespace Zor {

int HudSpriteManager::HUD_RENDER_QUEUE = 3100;
engine::Ref<HudSpriteManager> HudSpriteManager::s_Instance;

namespace {

std::string WithoutClone(std::string name) {
    constexpr std::string_view kClone = "(Clone)";
    for (auto at = name.find(kClone); at != std::string::npos; at = name.find(kClone, at)) {
        name.erase(at, kClone.size());
    }
    return name;
}

} // namespace

HudSpriteManager* HudSpriteManager::Instance() {
    return s_Instance.get();
}

void HudSpriteManager::Awake() {
    _defaultSpriteInfo = HudSpriteInfo{};
    if (!s_Instance) {
        s_Instance = this;
    }
}

void HudSpriteManager::OnDestroy() {
    ReleaseAtlas();
    if (_spriteMaterial) {
        engine::Object::Destroy(_spriteMaterial.get());
    }
    if (s_Instance.get() == this) {
        s_Instance = nullptr;
    }
}

void HudSpriteManager::LoadSpriteInfos(const std::string& assetId) {
    ReleaseAtlas();
    _hudAtlasAssetId = assetId;
    _atlasRequested = true;
    _loading = StartCoroutine(CoLoadSpriteInfos());
}

void HudSpriteManager::ReleaseAtlas() {
    if (_loading) {
        StopCoroutine(_loading);
        _loading = {};
    }
    if (_atlasRequested) {
        _atlasRequested = false;
        AssetLoadManager::Instance().UnloadAsset(_hudAtlasAssetId);
    }
    _spriteDic.clear();
}

const HudSpriteInfo& HudSpriteManager::FindSpriteInfo(std::string_view name) const {
    const auto it = _spriteDic.find(name);
    return it == _spriteDic.end() ? _defaultSpriteInfo : it->second;
}

engine::Material* HudSpriteManager::spriteMaterial() {
    if (!_spriteMaterial) {
        _spriteMaterial =
            engine::ObjectStore::Create<engine::Material>(engine::Shader::Find("Zor/UI/Default"));
        _spriteMaterial->SetName("HudImage");
    }
    return _spriteMaterial.get();
}

engine::Routine HudSpriteManager::CoLoadSpriteInfos() {
    const auto task = AssetLoadManager::Instance().LoadAsset<engine::SpriteAtlas>(_hudAtlasAssetId);
    while (!AssetLoadManager::Instance().IsLoadTaskDone(task)) {
        co_await engine::NextFrame{};
    }
    const auto* atlas = engine::Cast<engine::SpriteAtlas>(task->asset.get());
    if (!atlas) {
        co_return;
    }
    const std::vector<engine::Sprite*> sprites = atlas->GetSprites();
    if (!sprites.empty()) {
        spriteMaterial()->SetTexture("_MainTex", sprites.front()->texture());
    }
    for (engine::Sprite* sprite : sprites) {
        const engine::Texture2D* texture = sprite->texture();
        const engine::Rect r = sprite->textureRect();
        const float tw = texture ? static_cast<float>(texture->width()) : 1.0f;
        const float th = texture ? static_cast<float>(texture->height()) : 1.0f;
        HudSpriteInfo info;
        info.x = r.x / tw;
        info.y = r.y / th;
        info.width = r.width / tw;
        info.height = r.height / th;
        info.widthInPixel = static_cast<int>(r.width);
        info.heightInPixel = static_cast<int>(r.height);
        _spriteDic.insert_or_assign(WithoutClone(sprite->name()), info);
        engine::Object::DestroyImmediate(sprite);
    }
}

} // namespace Zor
