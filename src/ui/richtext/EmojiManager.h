#pragma once
// The emoji registry: one sprite atlas of emoji, each sprite named by its key, "_" and its frame
// count ("smile_4"; a still emoji by its key alone), its frames side by side from left to right,
// every sprite on one texture page. It records each key's config and owns the one rich-text
// material (shader "Zor/UI/RichText", "_FrameTime", "_EmojiTex") every rich text draws with. The
// first manager created while none is live is the instance.
//
// Registration goes on past a sprite it cannot use: a key already registered, a frame suffix that
// is no decimal integer of at least 1, or a sprite on another texture page is skipped with a
// warning. A second LoadEmojiConfigs releases the atlas of the first and registers the new one.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/render/Material.h"
#include "ui/richtext/EmojiConfig.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Sprite;
}

namespace Zor {

class EmojiManager : public engine::Behaviour {
    ZOR_OBJECT(EmojiManager, engine::Behaviour, "Zor.EmojiManager")
public:
    static constexpr float kDefaultFrameTime = 0.25f;

    static EmojiManager* Instance();

    engine::Material* GetEmojiMaterial() const { return _material.get(); }
    void LoadEmojiConfigs(const std::string& assetId);
    // The config of the key, else the default config.
    const EmojiConfig& FindEmojiConfig(std::string_view name) const;

    const std::string& emojiAtlasAssetId() const { return _emojiAtlasAssetId; }
    float emojiFrameTime() const { return _emojiFrameTime; }
    int emojiCount() const { return static_cast<int>(_emojiDic.size()); }

    // The key and frame count a sprite name stands for; none when the suffix is no decimal integer
    // of at least 1 ("(Clone)" at the end is ignored).
    struct SpriteKey {
        std::string key;
        int frames = 1;
    };
    static std::optional<SpriteKey> ParseSpriteName(std::string_view name);
    // The config of a sprite of `frames` frames: its pixel rectangle over the texture's size.
    static EmojiConfig MakeConfig(const engine::Sprite& sprite, int frames);

    void Awake() override;
    void OnDestroy() override;

    // Stored field (templates): seconds per animation frame.
    float _emojiFrameTime = kDefaultFrameTime;

private:
    engine::Routine CoLoadEmojiConfigs();
    void ReleaseAtlas();

    static engine::Ref<EmojiManager> s_Instance;

    std::string _emojiAtlasAssetId;
    EmojiConfig _defaultEmojiConfig;
    std::map<std::string, EmojiConfig, std::less<>> _emojiDic;
    engine::Ref<engine::Material> _material;
    engine::Coroutine _loading;
    bool _atlasRequested = false;
};

} // namespace Zor
