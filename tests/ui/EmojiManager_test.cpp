// The emoji registry on a real atlas bundle: each key's config (frames, pixel sizes, texture
// fractions), sprites it cannot use skipped with a warning while the rest register, an empty or
// missing atlas, the shared material, the instance and the atlas reference it holds.
#include "RichTextFixture.h"
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

namespace richtexttest {
namespace {

using Zor::EmojiConfig;
using Zor::EmojiManager;

TEST_F(RichTextTest, EachKeyGetsItsFrameCountPixelSizeAndTextureArea) {
    const struct {
        const char* key;
        EmojiConfig config;
    } cases[] = {
        {"smile", {0, 0, 0.0625f, 0.0625f, 64, 64, 4}},
        {"12", {0.25f, 0, 1 / 32.0f, 1 / 32.0f, 32, 32, 1}},
        {"3", {0.28125f, 0, 1 / 32.0f, 1 / 32.0f, 32, 32, 1}},
        {"wide", {0.3125f, 0, 48 / 1024.0f, 24 / 1024.0f, 48, 24, 2}},
        {"flat", {0, 100 / 1024.0f, 16 / 1024.0f, 0, 16, 0, 1}},
    };
    EmojiManager* m = Registry();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(m->FindEmojiConfig(c.key), c.config);
    }
    EXPECT_EQ(m->emojiCount(), 5);
    EXPECT_EQ(Zor::RichTextMarkup::QuadTag(64, m->FindEmojiConfig("smile")), "<quad size=64 width=1/>");
}

TEST_F(RichTextTest, SpritesThatCannotBeUsedAreSkippedWithAWarningAndTheRestRegister) {
    EmojiManager* m = Registry();
    for (const char* name : {"bad_x(Clone)", "zero_0(Clone)", "12_2(Clone)"}) {
        EXPECT_TRUE(log.Contains(engine::LogType::Warning, name)) << name;
    }
    EXPECT_EQ(m->FindEmojiConfig("12").widthInPixel, 32) << "the first sprite of a key stays";
    EXPECT_EQ(m->FindEmojiConfig("bad"), EmojiConfig{});
    EXPECT_EQ(m->FindEmojiConfig("zero"), EmojiConfig{});
    EXPECT_EQ(log.Count(engine::LogType::Error), 0u);
}

TEST_F(RichTextTest, SpriteNamesGiveTheKeyAndTheFrameCount) {
    const struct {
        const char* name;
        std::optional<EmojiManager::SpriteKey> key;
    } cases[] = {
        {"smile_4", EmojiManager::SpriteKey{"smile", 4}},
        {"smile_4(Clone)", EmojiManager::SpriteKey{"smile", 4}},
        {"12", EmojiManager::SpriteKey{"12", 1}},
        {"12(Clone)", EmojiManager::SpriteKey{"12", 1}},
        {"a_3_b", EmojiManager::SpriteKey{"a", 3}},
        {"a_b", std::nullopt},
        {"a_", std::nullopt},
        {"a_0", std::nullopt},
        {"a_-2", std::nullopt},
        {"a_99999999999", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto key = EmojiManager::ParseSpriteName(c.name);
        ASSERT_EQ(key.has_value(), c.key.has_value());
        if (key) {
            EXPECT_EQ(key->key, c.key->key);
            EXPECT_EQ(key->frames, c.key->frames);
        }
    }
}

TEST_F(RichTextTest, AnEmptyAtlasEndsSilentlyAndAMissingOneWithAnError) {
    auto* m = engine::GameObject::Create("Emoji")->AddComponent<EmojiManager>();
    m->LoadEmojiConfigs(kEmptyAtlasId);
    ASSERT_TRUE(Pump([&] { return assets().IsLoadTaskDone(assets().FindLoadTask(kEmptyAtlasId)); }));
    Frames(2);
    EXPECT_EQ(m->emojiCount(), 0);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0u);
    EXPECT_EQ(log.Count(engine::LogType::Warning), 0u);

    m->LoadEmojiConfigs("emoji@ui/missing.ab");
    EXPECT_EQ(assets().FindLoadTask(kEmptyAtlasId), nullptr) << "the first atlas is released";
    ASSERT_TRUE(
        Pump([&] { return log.Contains(engine::LogType::Error, "EmojiManager:LoadEmojiConfigs Failed"); }));
    EXPECT_EQ(m->emojiCount(), 0);
}

TEST_F(RichTextTest, TheSharedMaterialDrawsTheAtlasWithTheFrameTime) {
    engine::Material* material = Registry()->GetEmojiMaterial();
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->shader(), engine::Shader::Find("Zor/UI/RichText"));
    EXPECT_EQ(material->GetFloat("_FrameTime"), 0.25f);
    ASSERT_NE(material->GetTexture("_EmojiTex"), nullptr);
    EXPECT_EQ(material->GetTexture("_EmojiTex")->width(), 1024);
}

TEST_F(RichTextTest, TheFirstRegistryIsTheInstanceAndReleasesItsAtlasWhenDestroyed) {
    EXPECT_EQ(EmojiManager::Instance(), nullptr);
    EmojiManager* first = Registry();
    auto* second = engine::GameObject::Create("other")->AddComponent<EmojiManager>();
    EXPECT_EQ(EmojiManager::Instance(), first);
    ASSERT_NE(assets().FindLoadTask(kAtlasId), nullptr);
    engine::Object::DestroyImmediate(first->gameObject());
    EXPECT_EQ(assets().FindLoadTask(kAtlasId), nullptr);
    EXPECT_EQ(EmojiManager::Instance(), nullptr);
    EXPECT_NE(second, nullptr);
}

} // namespace
} // namespace richtexttest
