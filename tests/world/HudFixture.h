#pragma once
// The world fixture plus the HUD atlas bundle "ui/hud.ab": atlas "hud" on one 64 x 64 page with the
// tile sprites "tile_0" .. "tile_14" (tile k a 4 x 4 square at (4k mod 64, 4 (k div 16))), "tile_15"
// missing, "bar" (30 x 20 at (0, 40)), "dot(Clone)" (8.7 x 4.9 at (32, 48)) and the thin "line"
// (10 x 0.5 at (40, 60)); the atlas bundle "atlas/icons" of image ids ("bar@atlas/icons": 30 x 20
// at (0, 40) on a 64 x 64 page, "line@atlas/icons": 10 x 0.5); the effect template "Spark@fx.ab"
// with a child "Glow". sprites() gives a live manager with the HUD atlas loaded; the image loader
// lives on the keeper.
#include "WorldFixture.h"
#include "engine/core/GameObject.h"
#include "resources/AsyncImageLoadManager.h"
#include "world/hud/HudSpriteManager.h"

#include <string>
#include <vector>

namespace worldtest {

struct HudTest : WorldTest {
    static constexpr const char* kAtlasId = "hud@ui/hud.ab";

    void WriteBundles() override {
        WriteManifest({{"ui/hud.ab", {}}, {"atlas/icons.ab", {}}, {"fx.ab", {}}});
        WriteBundle("atlas/icons.ab", "icons", [](enginetest::BundleBuilder& b) {
            b.Atlas("icons", {64}, {{"bar", 0, 0, 40, 30, 20}, {"line", 0, 40, 60, 10, 0.5f}});
        });
        WriteBundle("fx.ab", "fx", [](enginetest::BundleBuilder& b) {
            b.Json("Spark", "template", {{"name", "Spark"}, {"children", {{{"name", "Glow"}}}}});
        });
        WriteBundle("ui/hud.ab", "hud", [](enginetest::BundleBuilder& b) {
            std::vector<enginetest::BundleBuilder::SpriteDef> defs;
            for (int k = 0; k < 15; ++k) {
                defs.push_back({"tile_" + std::to_string(k), 0, static_cast<float>(4 * (k % 16)),
                                static_cast<float>(4 * (k / 16)), 4, 4});
            }
            defs.push_back({"bar", 0, 0, 40, 30, 20});
            defs.push_back({"dot(Clone)", 0, 32, 48, 8.7f, 4.9f});
            defs.push_back({"line", 0, 40, 60, 10, 0.5f});
            b.Atlas("hud", {64}, defs);
        });
    }

    void SetUp() override {
        WorldTest::SetUp();
        images = keeper->AddComponent<Zor::AsyncImageLoadManager>();
    }

    Zor::AsyncImageLoadManager* images = nullptr;

    // A manager on its own object with the HUD atlas loaded (frames run until it is).
    Zor::HudSpriteManager* sprites() {
        if (!manager_) {
            manager_ = engine::GameObject::Create("hud")->AddComponent<Zor::HudSpriteManager>();
            manager_->LoadSpriteInfos(kAtlasId);
            Pump([&] { return manager_->FindSpriteInfo("bar").widthInPixel == 30; });
        }
        return manager_;
    }

private:
    Zor::HudSpriteManager* manager_ = nullptr;
};

} // namespace worldtest
