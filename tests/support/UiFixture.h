#pragma once
// The fixture of the UI toolkit's tests: a fresh engine with every engine layer registered (the
// "ui" module among them, whose shutdown resets the toolkit's tables when the engine goes), a
// 1280 x 720 screen, the render tables at their defaults, and helpers that build UI objects.
// Topic helpers go into their own <Topic>Helpers.h beside the tests that use them (tests/engine/ui).
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector2.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineFixture.h"
#include "support/FixedGlyphSource.h"
#include "support/RenderTables.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace uitest {

struct UiTest : enginetest::EngineTest {
    static constexpr int kScreenWidth = 1280;
    static constexpr int kScreenHeight = 720;
    // The font the real-font tests read (face 0); package fonts-wqy-microhei, scripts/setup.sh.
    static constexpr const char* kRealFontFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

    void SetUp() override {
        EngineTest::SetUp();
        enginetest::ResetRenderTables();
        engine::Screen::SetResolution(kScreenWidth, kScreenHeight);
    }
    void TearDown() override {
        EngineTest::TearDown();
        enginetest::ResetRenderTables();
    }

    // One frame of `dt` seconds (unscaled).
    void Frame(float dt = 0.1f) { engine->Step(dt); }
    void Frames(int n, float dt = 0.1f) { engine->Steps(n, dt); }

    // A scene object with a RectTransform of that sizeDelta, under `parent` (local values kept).
    static engine::RectTransform* MakeRect(const std::string& name, engine::Transform* parent = nullptr,
                                           const engine::Vector2& size = {100, 100}) {
        auto* rect = engine::GameObject::Create(name)->AddComponent<engine::RectTransform>();
        if (parent) {
            rect->SetParent(parent, false);
        }
        rect->SetSizeDelta(size);
        return rect;
    }
    // A root canvas object in that mode (camera mode: drawn by `camera`).
    static engine::Canvas* MakeCanvas(const std::string& name,
                                      engine::RenderMode mode = engine::RenderMode::ScreenSpaceOverlay,
                                      engine::Camera* camera = nullptr) {
        engine::RectTransform* rect = MakeRect(name);
        auto* canvas = rect->gameObject()->AddComponent<engine::Canvas>();
        canvas->renderMode = mode;
        canvas->SetWorldCamera(camera);
        return canvas;
    }
    static engine::Camera* MakeCamera(const std::string& name, bool orthographic = true) {
        auto* camera = engine::GameObject::Create(name)->AddComponent<engine::Camera>();
        camera->orthographic = orthographic;
        return camera;
    }

    // A font over FixedGlyphSource; `source` (when given) sees the source it reads.
    static engine::Font* MakeFixedFont(FixedGlyphSource** source = nullptr) {
        auto fixed = std::make_unique<FixedGlyphSource>();
        if (source) {
            *source = fixed.get();
        }
        return engine::Font::CreateFromSource(std::move(fixed), "Fixed");
    }
    // The real font file through FreeType; a failure naming the package when it is not installed
    // (never a skip: a skipped text test would hide the quad rule).
    static engine::Font* RealFont() {
        if (!std::filesystem::exists(kRealFontFile)) {
            ADD_FAILURE() << kRealFontFile << " is missing: install fonts-wqy-microhei (scripts/setup.sh)";
            return nullptr;
        }
        return engine::Font::CreateFromFile(kRealFontFile, 0);
    }
};

} // namespace uitest
