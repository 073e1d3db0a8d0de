#pragma once
// Texts on a canvas in a font of table metrics (FixedGlyphSource), style templates written as real
// bundles, and mesh readers, for the text-style tests.
#include "../resources/ResourcesFixture.h"
#include "engine/core/GameObject.h"
#include "engine/render/Font.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasUpdate.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/VertexHelper.h"
#include "engine/ui/text/Text.h"
#include "support/FixedGlyphSource.h"
#include "support/RenderTables.h"
#include "ui/UiComponents.h"
#include "ui/textstyle/TextStyleInfo.h"
#include "ui/textstyle/TextStyleManager.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace textstyletest {

struct TextStyleTest : restest::ResourcesTest {
    engine::LogCapture log;
    engine::Canvas* canvas = nullptr;
    engine::Font* font = nullptr;

    void SetUp() override {
        ResourcesTest::SetUp();
        enginetest::ResetRenderTables();
        engine::Screen::SetResolution(1280, 720);
        Zor::RegisterUiComponents();
        auto* rect = engine::GameObject::Create("Canvas")->AddComponent<engine::RectTransform>();
        canvas = rect->gameObject()->AddComponent<engine::Canvas>();
        font = engine::Font::CreateFromSource(std::make_unique<uitest::FixedGlyphSource>(), "Fixed");
    }
    void TearDown() override {
        ResourcesTest::TearDown();
        enginetest::ResetRenderTables();
    }

    // A text at size 20 on the canvas, pivot top left.
    engine::Text* MakeText(const std::string& text, const std::string& name = "Text") {
        auto* rect = engine::GameObject::Create(name)->AddComponent<engine::RectTransform>();
        rect->SetParent(canvas->transform(), false);
        rect->SetSizeDelta({400, 100});
        rect->SetPivot({0, 1});
        auto* t = rect->gameObject()->AddComponent<engine::Text>();
        t->SetFont(font);
        t->SetFontSize(20);
        t->SetText(text);
        return t;
    }
    // The mesh the canvas update would build now.
    static const engine::VertexHelper& Mesh(engine::Text* text) {
        text->Rebuild(engine::CanvasUpdate::PreRender);
        return text->builtMesh();
    }
    static engine::Vector2 Pos(const engine::VertexHelper& vh, int i) {
        const engine::Vector3 p = vh.vertices()[static_cast<std::size_t>(i)].position;
        return {p.x, p.y};
    }
    static engine::Color32 ColorAt(const engine::VertexHelper& vh, int i) {
        return vh.vertices()[static_cast<std::size_t>(i)].color;
    }

    // The stored form of a style record.
    static nlohmann::json Record(const Zor::TextStyleInfo& info) {
        return {
            {"id", info.id},
            {"desc", info.desc},
            {"fontSize", info.fontSize},
            {"color", {info.color.r, info.color.g, info.color.b, info.color.a}},
            {"hasShadow", info.hasShadow},
            {"shadowColor", {info.shadowColor.r, info.shadowColor.g, info.shadowColor.b, info.shadowColor.a}},
            {"shadowDistance", {info.shadowDistance.x, info.shadowDistance.y}},
            {"hasOutline", info.hasOutline},
            {"outlineColor",
             {info.outlineColor.r, info.outlineColor.g, info.outlineColor.b, info.outlineColor.a}},
            {"outlineDistance", {info.outlineDistance.x, info.outlineDistance.y}},
            {"hasGradient", info.hasGradient},
            {"topColor", {info.topColor.r, info.topColor.g, info.topColor.b, info.topColor.a}},
            {"bottomColor",
             {info.bottomColor.r, info.bottomColor.g, info.bottomColor.b, info.bottomColor.a}}};
    }
    // A style template: a root carrying a TextStyleList of these records.
    static nlohmann::json StyleTemplate(const std::vector<Zor::TextStyleInfo>& records) {
        nlohmann::json list = nlohmann::json::array();
        for (const auto& r : records) {
            list.push_back(Record(r));
        }
        return {{"name", "TextStyles"},
                {"components", {{{"type", "Zor.TextStyleList"}, {"fields", {{"_textStyleList", list}}}}}}};
    }
    // Writes the bundle "styles.ab" holding these templates (name -> tree) and its manifest entry.
    void WriteStyleBundle(const std::vector<std::pair<std::string, nlohmann::json>>& templates) {
        WriteManifest({{"styles.ab", {}}});
        WriteBundle("styles.ab", "styles", [&](enginetest::BundleBuilder& b) {
            for (const auto& [name, tree] : templates) {
                b.Json(name, "template", tree);
            }
        });
    }
    // A manager on its own object.
    static Zor::TextStyleManager* MakeManager() {
        return engine::GameObject::Create("TextStyleManager")->AddComponent<Zor::TextStyleManager>();
    }
    // A manager holding these records, loaded through a style template bundle.
    Zor::TextStyleManager* ManagerWith(const std::vector<Zor::TextStyleInfo>& records) {
        WriteStyleBundle({{"Styles", StyleTemplate(records)}});
        Zor::TextStyleManager* m = MakeManager();
        m->LoadTextStyleInfos("Styles@styles.ab");
        Pump([&] { return m->textStyleDic().size() >= records.size(); });
        return m;
    }
};

} // namespace textstyletest
