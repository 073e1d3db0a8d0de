#include "ui/richtext/EmojiManager.h"

#include "engine/core/ObjectStore.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture2D.h"
#include "resources/AssetLoadManager.h"

#include <algorithm>
#include <charconv>
#include <vector>

namespace Zor {

engine::Ref<EmojiManager> EmojiManager::s_Instance;

EmojiManager* EmojiManager::Instance() {
    return s_Instance.get();
}

void EmojiManager::Awake() {
    if (!s_Instance) {
        s_Instance = this;
    }
    _defaultEmojiConfig = EmojiConfig{};
    _material = engine::ObjectStore::Create<engine::Material>(engine::Shader::Find("Zor/UI/RichText"));
    _material->SetName("EmojiMaterial");
    _material->SetFloat("_FrameTime", _emojiFrameTime);
}

void EmojiManager::OnDestroy() {
    ReleaseAtlas();
    if (_material) {
        engine::Object::Destroy(_material.get());
    }
    if (s_Instance.get() == this) {
        s_Instance = nullptr;
    }
}

void EmojiManager::LoadEmojiConfigs(const std::string& assetId) {
    ReleaseAtlas();
    _emojiAtlasAssetId = assetId;
    _atlasRequested = true;
    _loading = StartCoroutine(CoLoadEmojiConfigs());
}

void EmojiManager::ReleaseAtlas() {
    if (_loading) {
        StopCoroutine(_loading);
        _loading = {};
    }
    if (_atlasRequested) {
        _atlasRequested = false;
        AssetLoadManager::Instance().UnloadAsset(_emojiAtlasAssetId);
    }
    _emojiDic.clear();
}

const EmojiConfig& EmojiManager::FindEmojiConfig(std::string_view name) const {
    const auto it = _emojiDic.find(name);
    return it == _emojiDic.end() ? _defaultEmojiConfig : it->second;
}

std::optional<EmojiManager::SpriteKey> EmojiManager::ParseSpriteName(std::string_view name) {
    constexpr std::string_view kClone = "(Clone)";
    if (name.ends_with(kClone)) {
        name.remove_suffix(kClone.size());
    }
    SpriteKey result;
    const std::size_t cut = name.find('_');
    result.key = std::string(name.substr(0, cut));
    if (cut == std::string_view::npos) {
        return result;
    }
    std::string_view suffix = name.substr(cut + 1);
    suffix = suffix.substr(0, suffix.find('_'));
    const auto [end, ec] = std::from_chars(suffix.data(), suffix.data() + suffix.size(), result.frames);
    if (suffix.empty() || ec != std::errc() || end != suffix.data() + suffix.size() || result.frames < 1) {
        return std::nullopt;
    }
    return result;
}

namespace {

// Whole pixels of a sprite side, truncated; sides beyond any texture are read as the largest one.
int WholePixels(float side) {
    constexpr float kMaxSide = 1 << 24;
    return side > 0 ? static_cast<int>(std::min(side, kMaxSide)) : 0;
}

} // namespace

EmojiConfig EmojiManager::MakeConfig(const engine::Sprite& sprite, int frames) {
    const engine::Texture2D* texture = sprite.texture();
    const engine::Rect r = sprite.textureRect();
    const float tw = texture ? static_cast<float>(texture->width()) : 1.0f;
    const float th = texture ? static_cast<float>(texture->height()) : 1.0f;
    EmojiConfig config;
    config.x = r.x / tw;
    config.y = r.y / th;
    config.width = r.width / tw / static_cast<float>(frames);
    config.height = r.height / th;
    config.widthInPixel = WholePixels(r.width) / frames;
    config.heightInPixel = WholePixels(r.height);
    config.frames = frames;
    return config;
}

engine::Routine EmojiManager::CoLoadEmojiConfigs() {
    const std::string assetId = _emojiAtlasAssetId;
    const auto task = AssetLoadManager::Instance().LoadAsset<engine::SpriteAtlas>(assetId);
    while (!AssetLoadManager::Instance().IsLoadTaskDone(task)) {
        co_await engine::NextFrame{};
    }
    const auto* atlas = engine::Cast<engine::SpriteAtlas>(task->asset.get());
    if (!atlas) {
        engine::Log::Error("EmojiManager:LoadEmojiConfigs Failed !!assetId = {0}", assetId);
        co_return;
    }
    const std::vector<engine::Sprite*> sprites = atlas->GetSprites();
    if (sprites.empty()) {
        co_return;
    }
    engine::Texture2D* page = sprites.front()->texture();
    _material->SetTexture("_EmojiTex", page);
    for (engine::Sprite* sprite : sprites) {
        const std::string name = sprite->name();
        const std::optional<SpriteKey> key = ParseSpriteName(name);
        if (!key) {
            engine::Log::Warning("EmojiManager:LoadEmojiConfigs bad frame count, sprite skipped: {0}", name);
        } else if (sprite->texture() != page) {
            engine::Log::Warning("EmojiManager:LoadEmojiConfigs sprite on another page, skipped: {0}", name);
        } else if (!_emojiDic.try_emplace(key->key, MakeConfig(*sprite, key->frames)).second) {
            engine::Log::Warning("EmojiManager:LoadEmojiConfigs duplicate key, sprite skipped: {0}", name);
        }
        engine::Object::DestroyImmediate(sprite);
    }
}

} // namespace Zor
