// A frame of 200 rich-text lines, each with a link and two emoji (the registry's material samples
// an emoji texture, stepping frames by the engine clock; the keys are not registered, so the emoji
// have the default config, which costs the same to paint), next to the same lines as plain texts
// showing the same text. Every line is marked dirty each frame, so the frame holds
// 200 text meshes built, the rich texts' emoji painted and links underlined, and the canvas drawn
// by the rasteriser into the 1280 x 720 screen. Argument 0: plain texts; 1: rich texts.
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectStore.h"
#include "engine/layers/EngineLayers.h"
#include "engine/render/Font.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "ui/UiComponents.h"
#include "ui/richtext/EmojiManager.h"
#include "ui/richtext/RichText.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace engine;

constexpr int kLines = 200;
constexpr float kDt = 1.0f / 60;
// Package fonts-wqy-microhei (scripts/setup.sh).
constexpr const char* kFontFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

std::string Markup(int i) {
    return "第" + std::to_string(i) + "行 &1 <href=line" + std::to_string(i) + ">打开</href> &2 rich text";
}

void BM_RichTextFrame(benchmark::State& state) {
    const bool rich = state.range(0) == 1;
    Log::SetEcho(false);
    RegisterEngineLayers();
    Zor::RegisterUiComponents();
    Screen::SetResolution(1280, 720);
    {
        Engine engine;
        auto* registry = GameObject::Create("Emoji")->AddComponent<Zor::EmojiManager>();
        auto* frames = ObjectStore::Create<Texture2D>(64, 16);
        registry->GetEmojiMaterial()->SetTexture("_EmojiTex", frames);
        auto* canvasRect = GameObject::Create("Canvas")->AddComponent<RectTransform>();
        canvasRect->gameObject()->AddComponent<Canvas>();
        Font* font = Font::CreateFromFile(kFontFile, 0);
        std::vector<Text*> texts;
        std::vector<std::string> shown;
        for (int i = 0; i < kLines; ++i) {
            auto* line = GameObject::Create("Line" + std::to_string(i))->AddComponent<RectTransform>();
            line->SetParent(canvasRect, false);
            line->SetSizeDelta({600, 18});
            line->SetAnchoredPosition(
                {static_cast<float>(i % 2) * 620 - 310, 350 - static_cast<float>(i / 2) * 7});
            auto* text = line->gameObject()->AddComponent<Text>();
            text->SetFont(font);
            text->SetFontSize(14);
            if (rich) {
                auto* r = line->gameObject()->AddComponent<Zor::RichText>();
                r->SetEmojiSizeMode(Zor::EmojiSizeMode::FontSize);
                r->SetText(Markup(i));
            } else {
                // What the rich text shows, without its emoji and links.
                text->SetText("第" + std::to_string(i) +
                              "行 <quad size=14 width=1/> 打开 <quad size=14 width=1/> rich text");
            }
            texts.push_back(text);
        }
        engine.Step(kDt);
        for (auto _ : state) {
            for (Text* t : texts) {
                t->SetVerticesDirty();
            }
            engine.Step(kDt);
        }
        state.counters["lines"] = kLines;
    }
    Log::SetEcho(true);
}
BENCHMARK(BM_RichTextFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
