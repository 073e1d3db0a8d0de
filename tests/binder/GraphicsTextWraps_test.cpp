// The UI graphics and text classes as scripts see them (Engine.UI.Image, Text, VertexHelper,
// UIVertex, Shadow, masks, Engine.Font and the text enums), on a state made by the registration
// tree over a live engine. The C++ side checks what each script write did to the component.
#include "binder/LuaBinder.h"
#include "bindings/DelegateFactory.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Mask.h"
#include "engine/ui/graphics/RectMask.h"
#include "engine/ui/graphics/Shadow.h"
#include "engine/ui/text/Text.h"
#include "script/EngineObjects.h"
#include "script/LuaException.h"
#include "script/LuaValue.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

using namespace engine;

constexpr const char* kFontFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

class GraphicsTextWrapsTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Zor::LuaBinder::Bind(state);
        Zor::DelegateFactory::Init();
        state.Start();
        holder = GameObject::Create("Holder")->AddComponent<RectTransform>()->gameObject();
        script::PushEngineObject(state.L(), holder);
        lua_setglobal(state.L(), "go");
    }
    void TearDown() override {
        state.Dispose();
        EngineTest::TearDown();
    }
    script::LuaValue Eval(const std::string& chunk) { return state.DoStringResult(chunk, "=test"); }

    script::LuaState state;
    GameObject* holder = nullptr;
};

TEST_F(GraphicsTextWrapsTest, ImagePropertiesReachTheComponentWithTheirEnumsAndMarks) {
    auto* image = holder->AddComponent<Image>();
    auto* raw = GameObject::Create("Raw")->AddComponent<RawImage>();
    script::PushEngineObject(state.L(), raw);
    lua_setglobal(state.L(), "raw");
    EXPECT_EQ(
        Eval("local img = go:GetComponent('Image')\n"
             "img.type = Engine.UI.Image.Type.Filled\n"
             "img.fillMethod = Engine.UI.Image.FillMethod.Horizontal\n"
             "img.fillAmount = 3\n"
             "img.fillOrigin = 1\n"
             "img.color = Color.New(1, 0, 0, 0.5)\n"
             "img.alphaHitTestMinimumThreshold = 0.25\n"
             "img.raycastTarget = false\n"
             "raw.uvRect = Rect.New(0.25, 0, 0.5, 1)\n"
             "return tostring(img.type == Engine.UI.Image.Type.Filled) .. ' ' .. img.fillAmount .. ' ' .. "
             "tostring(img.material == img.material) .. ' ' .. img.material.name .. ' ' .. "
             "tostring(img == go:GetComponent('Image')) .. ' ' .. raw.uvRect.width")
            .AsString(),
        "true 1 true Default UI Material true 0.5");
    EXPECT_EQ(image->type(), Image::ImageType::Filled);
    EXPECT_EQ(image->fillMethod(), Image::FillMethod::Horizontal);
    EXPECT_EQ(image->fillAmount(), 1) << "clamped to 0..1";
    EXPECT_EQ(image->fillOrigin(), 1);
    EXPECT_EQ(image->color(), Color(1, 0, 0, 0.5f));
    EXPECT_TRUE(image->verticesDirty());
    EXPECT_FLOAT_EQ(image->alphaHitTestMinimumThreshold, 0.25f);
    EXPECT_FALSE(image->raycastTarget());
    EXPECT_EQ(image->assignedMaterial(), nullptr) << "reading the fallback assigns nothing";
    EXPECT_EQ(raw->uvRect(), Rect(0.25f, 0, 0.5f, 1));
    EXPECT_NE(Eval("return tostring(go:GetComponent('Image'))").AsString().find("Holder"), std::string::npos);
}

TEST_F(GraphicsTextWrapsTest, ScriptsBuildMeshesWithVertexHelpersAndEffects) {
    holder->AddComponent<Image>();
    auto* shadow = holder->AddComponent<Shadow>();
    script::PushEngineObject(state.L(), shadow);
    lua_setglobal(state.L(), "shadow");
    // A quad of four vertices, its triangle stream, a vertex read back and written, then the
    // shadow's change of the helper: the moved, coloured copy first.
    EXPECT_EQ(Eval("local vh = Engine.UI.VertexHelper.New()\n"
                   "local corners = {}\n"
                   "for i, p in ipairs({{0, 0}, {0, 10}, {20, 10}, {20, 0}}) do\n"
                   "  local v = Engine.UI.UIVertex.New()\n"
                   "  v.position = Vector3.New(p[1], p[2], 0)\n"
                   "  v.color = Color.New(1, 1, 1, 0.5)\n"
                   "  corners[i] = v\n"
                   "end\n"
                   "vh:AddUIVertexQuad(corners)\n"
                   "local stream = vh:GetUIVertexStream()\n"
                   "local out = Engine.UI.UIVertex.New()\n"
                   "vh:PopulateUIVertex(out, 2)\n"
                   "out.position = Vector3.New(25, 10, 0)\n"
                   "vh:SetUIVertex(out, 2)\n"
                   "shadow.effectDistance = Vector2.New(2, -3)\n"
                   "shadow.effectColor = Color.New(0, 0, 1, 1)\n"
                   "shadow:ModifyMesh(vh)\n"
                   "local after = vh:GetUIVertexStream()\n"
                   "return vh.currentVertCount .. ' ' .. #stream .. ' ' .. stream[4].position.x .. ' ' .. "
                   "#after .. ' ' .. after[3].position.x .. ',' .. after[3].position.y .. ' ' .. "
                   "after[9].position.x .. ' ' .. math.floor(after[1].color.a * 255 + 0.5) .. ' ' .. "
                   "after[1].color.b .. ' ' .. tostring(shadow.graphic == go:GetComponent('Image'))")
                  .AsString(),
              "12 6 20 12 27,7 25 128 1 true");
    EXPECT_EQ(shadow->effectDistance(), Vector2(2, -3));

    // A helper keeps its own checks: a quad needs four vertices, AddVert takes 1, 3 or 6 values;
    // texture coordinates come as Vector2 or Vector4.
    EXPECT_THROW(Eval("Engine.UI.VertexHelper.New():AddUIVertexQuad({Engine.UI.UIVertex.New()})"),
                 script::LuaScriptException);
    EXPECT_EQ(
        Eval("local vh = Engine.UI.VertexHelper.New()\n"
             "vh:AddVert(Vector3.New(1, 2, 3), Color.New(1, 0, 0, 1), Vector2.New(0.5, 1))\n"
             "local second = Engine.UI.UIVertex.New()\n"
             "second.uv1 = Vector2.New(0.25, 0.75)\n"
             "second.uv2 = Vector4.New(1, 2, 3, 4)\n"
             "vh:AddVert(second)\n"
             "vh:AddVert(Vector3.New(1, 2, 3), Color.New(1, 0, 0, 1), Vector4.New(0, 1, 0, 0), "
             "Vector4.New(0, 0, 0, 0), Vector3.New(0, 0, -1), Vector4.New(1, 0, 0, -1))\n"
             "vh:AddTriangle(0, 1, 2)\n"
             "vh:AddTriangle(0, 1, 9)\n"
             "local v = Engine.UI.UIVertex.New()\n"
             "vh:PopulateUIVertex(v, 0)\n"
             "local w = Engine.UI.UIVertex.New()\n"
             "vh:PopulateUIVertex(w, 1)\n"
             "return vh.currentVertCount .. ' ' .. vh.currentIndexCount .. ' ' .. v.position.z .. ' ' .. "
             "v.uv0.x .. ',' .. v.uv0.y .. ',' .. v.uv0.w .. ' ' .. v.color.g .. ' ' .. w.uv1.y .. ',' .. "
             "w.uv1.z "
             ".. ' ' .. w.uv2.w")
            .AsString(),
        "3 3 3 0.5,1,0 0 0.75,0 4")
        << "the triangle outside the list is ignored";
}

TEST_F(GraphicsTextWrapsTest, TextAndFontFromScriptsCountCodePoints) {
    ASSERT_TRUE(std::filesystem::exists(kFontFile)) << "install fonts-wqy-microhei (scripts/setup.sh)";
    Font::SetDefaultFontFiles({kFontFile});
    auto* text = holder->AddComponent<Text>();
    EXPECT_EQ(
        Eval("local font = Engine.Font.GetDefault()\n"
             "local t = go:GetComponent('Text')\n"
             "t.font = font\n"
             "t.text = '你好, world'\n"
             "t.fontSize = 20\n"
             "t.fontStyle = Engine.FontStyle.Bold\n"
             "t.alignment = Engine.TextAnchor.MiddleCenter\n"
             "t.horizontalOverflow = Engine.UI.HorizontalWrapMode.Overflow\n"
             "t.verticalOverflow = Engine.UI.VerticalWrapMode.Overflow\n"
             "t.lineSpacing = 1.5\n"
             "t.resizeTextForBestFit = true\n"
             "t.resizeTextMinSize = 12\n"
             "t.resizeTextMaxSize = 30\n"
             "t.supportRichText = false\n"
             "font:RequestCharactersInTexture('你好', 20, Engine.FontStyle.Bold)\n"
             "return tostring(font.dynamic) .. ' ' .. font.fontSize .. ' ' .. "
             "tostring(font:HasCharacter('你')) "
             ".. ' ' .. tostring(font:HasCharacter(0x597D)) .. ' ' .. tostring(font:HasCharacter('')) .. ' ' "
             ".. tostring(t.preferredWidth > 0) .. ' ' .. t.text .. ' ' .. "
             "tostring(t.alignment == Engine.TextAnchor.MiddleCenter)")
            .AsString(),
        "true 16 true true false true 你好, world true");
    EXPECT_EQ(text->font(), Font::GetDefault());
    EXPECT_EQ(text->text(), "你好, world");
    EXPECT_EQ(text->fontSize(), 20);
    EXPECT_EQ(text->fontStyle(), FontStyle::Bold);
    EXPECT_EQ(text->alignment(), TextAnchor::MiddleCenter);
    EXPECT_EQ(text->horizontalOverflow(), HorizontalWrapMode::Overflow);
    EXPECT_EQ(text->verticalOverflow(), VerticalWrapMode::Overflow);
    EXPECT_FLOAT_EQ(text->lineSpacing(), 1.5f);
    EXPECT_TRUE(text->resizeTextForBestFit());
    EXPECT_EQ(text->resizeTextMinSize(), 12);
    EXPECT_EQ(text->resizeTextMaxSize(), 30);
    EXPECT_FALSE(text->supportRichText());
    CharacterInfo info;
    EXPECT_TRUE(Font::GetDefault()->GetCharacterInfo(U'好', info, 20, FontStyle::Bold));
    EXPECT_THROW(Eval("go:GetComponent('Text').preferredWidth = 3"), script::LuaScriptException)
        << "read-only";
}

TEST_F(GraphicsTextWrapsTest, MasksFromScripts) {
    auto* rectMask = holder->AddComponent<RectMask>();
    auto* child = GameObject::Create("Masked")->AddComponent<RectTransform>();
    child->SetParent(holder->transform(), false);
    child->gameObject()->AddComponent<Image>();
    auto* mask = child->gameObject()->AddComponent<Mask>();
    EXPECT_EQ(Eval("local m = go:GetComponent('RectMask')\n"
                   "m.padding = Vector4.New(1, 2, 3, 4)\n"
                   "local stencil = go.transform:GetChild(0).gameObject:GetComponent('Mask')\n"
                   "stencil.showMaskGraphic = false\n"
                   "return m.padding.w .. ' ' .. tostring(stencil.showMaskGraphic) .. ' ' .. "
                   "tostring(m.canvasRect ~= nil)")
                  .AsString(),
              "4 false true");
    EXPECT_EQ(rectMask->padding, Vector4(1, 2, 3, 4));
    EXPECT_FALSE(mask->showMaskGraphic());
}

} // namespace
