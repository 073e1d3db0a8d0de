// Mesh modifiers: every one on the graphic's object runs in component order on every rebuild,
// disabled or not, over a snapshot (one that destroys or adds components is safe); the drop shadow
// and the outline: block order, colours, the alpha rule, the distance clamp, equal writes.
#include "GraphicsHelpers.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/graphics/BaseMeshEffect.h"
#include "engine/ui/graphics/Outline.h"
#include "engine/ui/graphics/Shadow.h"

#include <functional>
#include <string>
#include <vector>

using namespace engine;
using uitest::Pos;
using uitest::RebuildNow;

namespace {

std::vector<std::string>* gCalls = nullptr;

// A host effect that records its calls and may act on the mesh or the object.
class Probe final : public BaseMeshEffect {
    ZOR_OBJECT(Probe, BaseMeshEffect, "Test.Probe")
public:
    explicit Probe(std::string tag = {}) : tag_(std::move(tag)) {}
    std::function<void(VertexHelper&)> action;
    void ModifyMesh(VertexHelper& vh) override {
        gCalls->push_back(tag_ + (isActiveAndEnabled() ? "" : " (disabled)"));
        if (action) {
            action(vh);
        }
    }

private:
    std::string tag_;
};

struct MeshModifiersTest : uitest::UiTest {
    std::vector<std::string> calls;
    Image* image = nullptr;
    void SetUp() override {
        UiTest::SetUp();
        gCalls = &calls;
        Canvas* canvas = MakeCanvas("Canvas");
        RectTransform* rect = MakeRect("Image", canvas->transform(), {10, 10});
        rect->SetPivot({0, 0});
        image = rect->gameObject()->AddComponent<Image>();
        image->SetColor(Color(1, 1, 1, 0.5f));
    }
    void TearDown() override {
        UiTest::TearDown();
        gCalls = nullptr;
    }
    GameObject* go() const { return image->gameObject(); }
};

TEST_F(MeshModifiersTest, ModifiersRunInComponentOrderEvenWhenDisabledAndNewOnesGoLast) {
    go()->AddComponent<Probe>("a");
    auto* b = go()->AddComponent<Probe>("b");
    b->SetEnabled(false);
    go()->AddComponent<Probe>("c");
    RebuildNow(image);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b (disabled)", "c"}));

    calls.clear();
    go()->AddComponent<Probe>("d");
    EXPECT_TRUE(image->verticesDirty()) << "an effect enabled marks its graphic";
    RebuildNow(image);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b (disabled)", "c", "d"}));
    EXPECT_EQ(image->rebuildCount(), 2);
}

TEST_F(MeshModifiersTest, AModifierThatDestroysOrAddsComponentsChangesOnlyTheNextRebuild) {
    LogCapture log;
    auto* first = go()->AddComponent<Probe>("first");
    auto* victim = go()->AddComponent<Probe>("victim");
    auto* thrower = go()->AddComponent<Probe>("thrower");
    go()->AddComponent<Probe>("last");
    first->action = [&](VertexHelper&) {
        Object::DestroyImmediate(victim);
        go()->AddComponent<Probe>("added");
        first->action = nullptr;
    };
    thrower->action = [](VertexHelper&) {
        throw std::runtime_error("broken effect");
    };
    RebuildNow(image);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "thrower", "last"}))
        << "the destroyed one is skipped, the added one waits, a throwing one is logged";
    EXPECT_TRUE(log.Contains(LogType::Exception, "Probe.ModifyMesh: Exception: broken effect"));

    calls.clear();
    RebuildNow(image);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "thrower", "last", "added"}));
}

TEST_F(MeshModifiersTest, ShadowPutsAMovedColouredCopyBeforeTheOriginal) {
    auto* shadow = go()->AddComponent<Shadow>();
    EXPECT_EQ(shadow->effectColor(), Color(0, 0, 0, 0.5f));
    EXPECT_EQ(shadow->effectDistance(), Vector2(1, -1));
    EXPECT_TRUE(shadow->useGraphicAlpha());
    shadow->SetEffectDistance({2, -3});
    RebuildNow(image);
    const VertexHelper& mesh = image->builtMesh();
    ASSERT_EQ(mesh.currentVertCount(), 12) << "the triangle streams of both blocks: 2 x 6";
    ASSERT_EQ(mesh.currentIndexCount(), 12);
    // The stream of the quad is BL, TL, TR, TR, BR, BL; the shadow block comes first.
    EXPECT_EQ(Pos(mesh, 0), Vector2(2, -3));
    EXPECT_EQ(Pos(mesh, 2), Vector2(12, 7));
    EXPECT_EQ(Pos(mesh, 6), Vector2(0, 0));
    EXPECT_EQ(Pos(mesh, 8), Vector2(10, 10));
    // Alpha: 128 (the 8-bit 0.5) x the vertex's 128 / 255 = 64, in integers.
    EXPECT_EQ(mesh.vertices()[0].color, Color32(0, 0, 0, 64));
    EXPECT_EQ(mesh.vertices()[6].color, Color32(255, 255, 255, 128));

    shadow->SetUseGraphicAlpha(false);
    RebuildNow(image);
    EXPECT_EQ(image->builtMesh().vertices()[0].color, Color32(0, 0, 0, 128));

    shadow->SetEnabled(false);
    RebuildNow(image);
    EXPECT_EQ(image->builtMesh().currentVertCount(), 4) << "a disabled shadow leaves the mesh";
}

TEST_F(MeshModifiersTest, OutlineIsFourShadowsInItsOrderWithTheOriginalLast) {
    auto* outline = go()->AddComponent<Outline>();
    outline->SetEffectDistance({1, 2});
    RebuildNow(image);
    const VertexHelper& mesh = image->builtMesh();
    ASSERT_EQ(mesh.currentVertCount(), 30);
    const Vector2 offsets[5] = {{1, 2}, {1, -2}, {-1, 2}, {-1, -2}, {0, 0}};
    for (int block = 0; block < 5; ++block) {
        EXPECT_EQ(Pos(mesh, block * 6), offsets[block]) << "block " << block;
        const Color32 c = mesh.vertices()[static_cast<std::size_t>(block * 6)].color;
        EXPECT_EQ(c, block < 4 ? Color32(0, 0, 0, 64) : Color32(255, 255, 255, 128)) << "block " << block;
    }
    EXPECT_NE(Cast<Shadow>(outline), nullptr) << "a lookup of drop shadows finds outlines too";
    EXPECT_EQ(go()->GetComponents<Shadow>().size(), 1u);
}

TEST_F(MeshModifiersTest, EffectSettersClampAndMarkOnlyOnChange) {
    auto* shadow = go()->AddComponent<Shadow>();
    RebuildNow(image);
    shadow->SetEffectDistance({1000, -1000});
    EXPECT_EQ(shadow->effectDistance(), Vector2(600, -600));
    EXPECT_TRUE(image->verticesDirty());
    RebuildNow(image);
    shadow->SetEffectDistance({601, -700});
    shadow->SetEffectColor(Color(0, 0, 0, 0.5f));
    shadow->SetUseGraphicAlpha(true);
    EXPECT_FALSE(image->verticesDirty()) << "equal values (after the clamp) change nothing";
    shadow->SetEffectColor(Color::red);
    EXPECT_TRUE(image->verticesDirty());
    RebuildNow(image);
    Object::DestroyImmediate(shadow);
    EXPECT_TRUE(image->verticesDirty()) << "a destroyed effect marks its graphic";
}

} // namespace
