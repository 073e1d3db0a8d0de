#pragma once
// Canvases drawn on a tiny screen: images placed in screen pixels, the screen read back as a map
// of one letter per pixel (top row first) so a test compares it with a small expected picture.
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/render/RenderPipeline.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/UiFixture.h"

#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace uitest {

struct CanvasDrawTest : UiTest {
    static constexpr int kWidth = 8;
    static constexpr int kHeight = 6;

    // Letters of the pictures: what each pixel of the screen shows.
    static const std::map<char, engine::Color>& Palette() {
        static const std::map<char, engine::Color> palette{
            {'.', {0, 0, 0, 1}},       {'R', {1, 0, 0, 1}},    {'G', {0, 1, 0, 1}},
            {'B', {0, 0, 1, 1}},       {'W', {1, 1, 1, 1}},    {'b', {0, 0, 0.5f, 1}},
            {'m', {0.5f, 0, 0.5f, 1}}, {'r', {0.5f, 0, 0, 1}}, {'g', {0, 0.5f, 0, 1}},
        };
        return palette;
    }

    void SetUp() override {
        UiTest::SetUp();
        engine::Screen::SetResolution(kWidth, kHeight);
    }

    // An image of `size` pixels centred `offset` pixels from its parent's centre.
    static engine::Image* MakeImage(const std::string& name, engine::Transform* parent,
                                    const engine::Color& color, const engine::Vector2& size,
                                    const engine::Vector2& offset = {0, 0}) {
        engine::RectTransform* rect = MakeRect(name, parent, size);
        rect->SetAnchoredPosition(offset);
        auto* image = rect->gameObject()->AddComponent<engine::Image>();
        image->SetColor(color);
        return image;
    }

    // The screen as letters, top row first; '?' for a colour the palette does not have.
    static std::vector<std::string> Picture(const engine::RenderTexture& t) {
        std::vector<std::string> rows;
        for (int y = t.height() - 1; y >= 0; --y) {
            std::string row;
            for (int x = 0; x < t.width(); ++x) {
                row += Letter(t.GetPixel(x, y));
            }
            rows.push_back(row);
        }
        return rows;
    }
    static std::vector<std::string> Screen() { return Picture(*engine::RenderPipeline::screen()); }

    // Within less than one 8-bit step: mesh colours are 8-bit (0.5 is stored as 128 / 255).
    static char Letter(const engine::Color& c) {
        constexpr float kStep = 0.003f;
        for (const auto& [letter, colour] : Palette()) {
            if (std::abs(c.r - colour.r) < kStep && std::abs(c.g - colour.g) < kStep &&
                std::abs(c.b - colour.b) < kStep && std::abs(c.a - colour.a) < kStep) {
                return letter;
            }
        }
        return '?';
    }
};

} // namespace uitest
