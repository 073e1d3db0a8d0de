#pragma once
// Rich text on a real engine: the UI layer over the resource loaders, a 1280 x 720 screen (UI font
// scale 1), an overlay canvas, a font of table metrics (FixedGlyphSource: at 16 px Latin advance 8,
// bearing 1, top 12; CJK advance 16, top 12; space 4; line height 17) and the emoji atlas bundle
// "ui/emoji.ab": atlas "emoji" on one 1024 x 1024 page with
//   "smile_4" (256 x 64 at (0, 0)), "12" (32 x 32 at (256, 0)), "3" (32 x 32 at (288, 0)),
//   "wide_2" (96 x 24 at (320, 0)), "flat" (16 x 0 at (0, 100)),
//   and the unusable "bad_x" (no decimal frame count), "zero_0" (no frames) and "12_2" (key 12 again);
// the atlas "empty" of no sprites in "ui/noemoji.ab".
#include "ResourcesFixture.h"
#include "core/components/CoreComponents.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/Font.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/RectTransformUtility.h"
#include "engine/ui/text/Text.h"
#include "fx/FxComponents.h"
#include "support/FixedGlyphSource.h"
#include "support/RenderTables.h"
#include "ui/UiComponents.h"
#include "ui/richtext/EmojiManager.h"
#include "ui/richtext/RichText.h"

#include <memory>
#include <string>

namespace richtexttest {

struct RichTextTest : restest::ResourcesTest {
    static constexpr const char* kAtlasId = "emoji@ui/emoji.ab";
    static constexpr const char* kEmptyAtlasId = "empty@ui/noemoji.ab";

    engine::LogCapture log;
    engine::Canvas* canvas = nullptr;
    engine::Font* font = nullptr;

    void SetUp() override {
        ResourcesTest::SetUp();
        enginetest::ResetRenderTables();
        Zor::RegisterCoreComponents();
        Zor::RegisterFxComponents();
        Zor::RegisterUiComponents();
        engine::Screen::SetResolution(1280, 720);
        WriteManifest({{"ui/emoji.ab", {}}, {"ui/noemoji.ab", {}}});
        WriteBundle("ui/emoji.ab", "emoji", [](enginetest::BundleBuilder& b) {
            b.Atlas("emoji", {1024},
                    {{"smile_4", 0, 0, 0, 256, 64},
                     {"12", 0, 256, 0, 32, 32},
                     {"3", 0, 288, 0, 32, 32},
                     {"wide_2", 0, 320, 0, 96, 24},
                     {"flat", 0, 0, 100, 16, 0},
                     {"bad_x", 0, 0, 200, 32, 32},
                     {"zero_0", 0, 0, 300, 32, 32},
                     {"12_2", 0, 0, 400, 64, 32}});
        });
        WriteBundle("ui/noemoji.ab", "none",
                    [](enginetest::BundleBuilder& b) { b.Atlas("empty", {16}, {}); });
        auto* rect = engine::GameObject::Create("Canvas")->AddComponent<engine::RectTransform>();
        canvas = rect->gameObject()->AddComponent<engine::Canvas>();
        font = engine::Font::CreateFromSource(std::make_unique<uitest::FixedGlyphSource>(), "Fixed");
    }
    void TearDown() override {
        ResourcesTest::TearDown();
        enginetest::ResetRenderTables();
    }

    void Frames(int n = 1, float dt = 0.1f) { engine->Steps(n, dt); }

    // The registry with the emoji atlas loaded (frames run until it is).
    Zor::EmojiManager* Registry() {
        if (!registry_) {
            registry_ = engine::GameObject::Create("Emoji")->AddComponent<Zor::EmojiManager>();
            registry_->LoadEmojiConfigs(kAtlasId);
            Pump([&] { return registry_->emojiCount() > 0; });
        }
        return registry_;
    }

    // A text of font size 16 under the canvas (size w x h, pivot at its top left, at the canvas's
    // centre) with a rich text on it showing `markup`, its mesh built.
    Zor::RichText* MakeRichText(const std::string& markup, float w = 400, float h = 100) {
        auto* rect = engine::GameObject::Create("Label")->AddComponent<engine::RectTransform>();
        rect->SetParent(canvas->transform(), false);
        rect->SetSizeDelta({w, h});
        rect->SetPivot({0, 1});
        auto* text = rect->gameObject()->AddComponent<engine::Text>();
        text->SetFont(font);
        text->SetFontSize(16);
        auto* rich = rect->gameObject()->AddComponent<Zor::RichText>();
        rich->SetText(markup);
        Frames();
        return rich;
    }
    // The screen point of a point in the text's local space (overlay canvas: no camera).
    static engine::Vector2 ScreenPoint(Zor::RichText* rich, const engine::Vector2& local) {
        const engine::Vector3 world = rich->transform()->TransformPoint({local.x, local.y, 0});
        return engine::RectTransformUtility::WorldToScreenPoint(nullptr, world);
    }

private:
    Zor::EmojiManager* registry_ = nullptr;
};

} // namespace richtexttest
