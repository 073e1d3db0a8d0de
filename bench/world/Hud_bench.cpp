// The world HUD under load: 1,000 name plates (a billboard root, a column of an outlined text line
// and a fill bar) moving every frame with their bars changing, one frame per iteration (items are
// plates); and 10,000 tile changes on the tile overlay followed by the frame that uploads them
// (items are tile changes).
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "world/hud/HudAdjust.h"
#include "world/hud/HudImageMesh.h"
#include "world/hud/HudLayout.h"
#include "world/hud/HudSpriteManager.h"
#include "world/hud/HudTextMesh.h"
#include "world/hud/WorldTileMesh.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kPlates = 1000;
constexpr const char* kFontFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

struct Hud {
    std::unique_ptr<engine::Engine> engine;
    Hud() {
        engine::Log::SetEcho(false);
        engine = std::make_unique<engine::Engine>();
        auto* eye = engine::GameObject::Create("camera");
        eye->SetTag("MainCamera");
        eye->AddComponent<engine::Camera>();
        engine::GameObject::Create("hud")->AddComponent<Zor::HudSpriteManager>();
    }
};

struct Plate {
    engine::Transform* root;
    Zor::HudImageMesh* bar;
};

Plate MakePlate(engine::Font* font, int i) {
    auto* root = engine::GameObject::Create("plate" + std::to_string(i));
    auto* node = engine::GameObject::Create("node");
    node->transform()->SetParent(root->transform(), false);
    auto* column = node->AddComponent<Zor::HudLayout>();
    column->SetLayoutType(Zor::HudLayout::LayoutType::Vertical);
    auto* text = engine::GameObject::Create("name")->AddComponent<Zor::HudTextMesh>();
    text->transform()->SetParent(node->transform(), false);
    text->SetFont(font);
    text->SetText("City " + std::to_string(i));
    auto* bar = engine::GameObject::Create("bar")->AddComponent<Zor::HudImageMesh>();
    bar->transform()->SetParent(node->transform(), false);
    bar->SetSpriteName("bar");
    bar->SetHeight(8);
    auto* adjust = root->AddComponent<Zor::HudAdjust>();
    adjust->_adjustNodeTrans = node->transform();
    return {root->transform(), bar};
}

void BM_NamePlatesMovingEveryFrame(benchmark::State& state) {
    Hud hud;
    engine::Font* font = engine::Font::CreateFromFile(kFontFile);
    if (!font) {
        state.SkipWithError("the font file is missing");
        return;
    }
    std::vector<Plate> plates;
    for (int i = 0; i < kPlates; ++i) {
        plates.push_back(MakePlate(font, i));
    }
    hud.engine->Step(0.016f);
    std::int64_t frame = 0;
    for (auto _ : state) {
        ++frame;
        for (int i = 0; i < kPlates; ++i) {
            const float f = static_cast<float>(frame % 100);
            plates[i].root->SetPosition(
                {static_cast<float>(i % 40) * 10 + f, 0, 50 + static_cast<float>(i / 40) * 10});
            plates[i].bar->SetPercent(f / 100);
        }
        hud.engine->Step(0.016f);
    }
    state.SetItemsProcessed(state.iterations() * kPlates);
}
BENCHMARK(BM_NamePlatesMovingEveryFrame)->Unit(benchmark::kMillisecond);

void BM_TenThousandTileChangesInOneFrame(benchmark::State& state) {
    Hud hud;
    auto* tiles = engine::GameObject::Create("tiles")->AddComponent<Zor::WorldTileMesh>();
    hud.engine->Step(0.016f);
    int value = 0;
    for (auto _ : state) {
        value = (value + 1) % Zor::WorldTileMesh::TILE_SPRITE_COUNT;
        for (int k = 0; k < Zor::WorldTileMesh::TILE_COUNT; ++k) {
            tiles->SetTileValue(k, (k + value) % Zor::WorldTileMesh::TILE_SPRITE_COUNT);
        }
        hud.engine->Step(0.016f);
    }
    state.SetItemsProcessed(state.iterations() * Zor::WorldTileMesh::TILE_COUNT);
    state.counters["uploads/frame"] =
        static_cast<double>(tiles->mesh()->uploadCount() - 1) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_TenThousandTileChangesInOneFrame)->Unit(benchmark::kMicrosecond);

} // namespace
