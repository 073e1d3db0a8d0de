// A frame of a full canvas: 1,000 grid cells, each an image with a text on it (2,000 graphics),
// laid out by a grid layout group, rebuilt, hit by the mouse's raycast every frame and drawn by
// the rasteriser into the 1280 x 720 screen. Three frames: nothing changed, one text changed, and
// everything changed (every graphic marked dirty: layout, mesh and material; the grid laid out
// again). Each frame's canvas update (layout and rebuild) is timed apart from the rest of it
// (events with the raycast, then drawing): counter update_ms.
//
// The one-text frame also runs a full-rebuild frame in each iteration, timed apart, so that the
// load of the machine does not tilt the ratios: x_full is the one-text frame's time over the
// full-rebuild frame's, x_full_update the same for their canvas updates alone; rebuilt counts the
// graphics rebuilt per frame (one text, never all 2,000).
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/layers/EngineLayers.h"
#include "engine/render/Font.h"
#include "engine/render/RenderPipeline.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/GraphicRaycaster.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/text/Text.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace engine;

constexpr int kCells = 1000; // an image and a text each
constexpr float kDt = 1.0f / 60;
// Package fonts-wqy-microhei (scripts/setup.sh).
constexpr const char* kFontFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

struct CanvasScene {
    std::unique_ptr<Engine> engine;
    std::vector<Graphic*> graphics;
    std::vector<Text*> texts;
    int frame = 0;
    bool changed = false;

    CanvasScene() {
        Log::SetEcho(false);
        RegisterEngineLayers();
        Screen::SetResolution(1280, 720);
        engine = std::make_unique<Engine>();
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        auto* canvasRect = GameObject::Create("Canvas")->AddComponent<RectTransform>();
        canvasRect->gameObject()->AddComponent<Canvas>();
        canvasRect->gameObject()->AddComponent<GraphicRaycaster>();
        auto* grid = GameObject::Create("Grid")->AddComponent<RectTransform>();
        grid->SetParent(canvasRect, false);
        grid->SetAnchorMin({0, 0});
        grid->SetAnchorMax({1, 1});
        grid->SetSizeDelta({0, 0});
        auto* layout = grid->gameObject()->AddComponent<GridLayoutGroup>();
        layout->SetCellSize({38, 20});
        layout->SetSpacing({2, 2});
        Font* font = Font::CreateFromFile(kFontFile, 0);
        for (int i = 0; i < kCells; ++i) {
            auto* cell = GameObject::Create("Cell" + std::to_string(i))->AddComponent<RectTransform>();
            cell->SetParent(grid, false);
            auto* image = cell->gameObject()->AddComponent<Image>();
            image->SetColor(Color(0.2f, 0.3f, 0.5f, 1));
            auto* label = GameObject::Create("Label")->AddComponent<RectTransform>();
            label->SetParent(cell, false);
            label->SetAnchorMin({0, 0});
            label->SetAnchorMax({1, 1});
            label->SetSizeDelta({0, 0});
            auto* text = label->gameObject()->AddComponent<Text>();
            text->SetFont(font);
            text->SetFontSize(12);
            // The first cell holds every glyph of the changed text, so no change grows the atlas.
            text->SetText(i == 0 ? "Changed" : "Item " + std::to_string(i));
            graphics.push_back(image);
            graphics.push_back(text);
            texts.push_back(text);
        }
        Step(); // everything built once
    }
    ~CanvasScene() {
        engine.reset();
        Log::SetEcho(true);
    }

    // One frame, the mouse moved between two cells so that the raycast sees a change of target.
    void Step() {
        Input::MoveMouse(frame % 2 == 0 ? Vector2(100, 700) : Vector2(900, 300));
        ++frame;
        engine->Step(kDt);
    }
    int Rebuilds() const {
        int n = 0;
        for (const Graphic* g : graphics) {
            n += g->rebuildCount();
        }
        return n;
    }
    // A different text every call, of glyphs the atlas holds.
    void ChangeOneText() {
        changed = !changed;
        texts[kCells / 2]->SetText(changed ? "Changed" : "Item");
    }
    void ChangeEverything() {
        for (Graphic* g : graphics) {
            g->SetAllDirty();
        }
    }
};

// The canvas update, then the rest of the frame (its own canvas update has nothing left to do).
struct FrameTimes {
    using clock = std::chrono::steady_clock;
    clock::duration update{};
    clock::duration frame{};

    // One frame, timed; returns its whole time in seconds.
    double Run(CanvasScene& scene) {
        const auto start = clock::now();
        Canvas::ForceUpdateCanvases();
        const auto updated = clock::now();
        scene.Step();
        const auto done = clock::now();
        update += updated - start;
        frame += done - start;
        return std::chrono::duration<double>(done - start).count();
    }
};

double Ms(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

void Report(benchmark::State& state, const CanvasScene& scene, int rebuilds, const FrameTimes& times) {
    using benchmark::Counter;
    state.counters["graphics"] = static_cast<double>(scene.graphics.size());
    state.counters["rebuilt"] = Counter(rebuilds, Counter::kAvgIterations);
    state.counters["update_ms"] = Counter(Ms(times.update), Counter::kAvgIterations);
    state.counters["triangles"] = static_cast<double>(RenderPipeline::lastFrame().triangles);
}

void BM_StillFrame(benchmark::State& state) {
    CanvasScene scene;
    FrameTimes times;
    const int before = scene.Rebuilds();
    for (auto _ : state) {
        times.Run(scene);
    }
    Report(state, scene, scene.Rebuilds() - before, times);
}
BENCHMARK(BM_StillFrame)->Unit(benchmark::kMillisecond);

void BM_FullRebuildFrame(benchmark::State& state) {
    CanvasScene scene;
    FrameTimes times;
    const int before = scene.Rebuilds();
    for (auto _ : state) {
        scene.ChangeEverything();
        times.Run(scene);
    }
    Report(state, scene, scene.Rebuilds() - before, times);
}
BENCHMARK(BM_FullRebuildFrame)->Unit(benchmark::kMillisecond);

// The time reported is the one-text frame's; each iteration runs a full-rebuild frame after it.
void BM_OneTextChangedFrame(benchmark::State& state) {
    CanvasScene scene;
    FrameTimes oneText;
    FrameTimes full;
    int rebuilds = 0;
    for (auto _ : state) {
        const int before = scene.Rebuilds();
        scene.ChangeOneText();
        state.SetIterationTime(oneText.Run(scene));
        rebuilds += scene.Rebuilds() - before;
        scene.ChangeEverything();
        full.Run(scene);
    }
    Report(state, scene, rebuilds, oneText);
    state.counters["full_update_ms"] =
        benchmark::Counter(Ms(full.update), benchmark::Counter::kAvgIterations);
    state.counters["x_full"] = Ms(oneText.frame) / Ms(full.frame);
    state.counters["x_full_update"] = Ms(oneText.update) / Ms(full.update);
}
BENCHMARK(BM_OneTextChangedFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
