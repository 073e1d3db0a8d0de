// The HUD image quads: atlas sprites by name and sprites by image id, with the horizontal fill.
#include "HudFixture.h"
#include "world/hud/HudAsyncImageMesh.h"
#include "world/hud/HudImageMesh.h"

#include <gtest/gtest.h>

namespace {

using engine::Vector2;
using engine::Vector3;
using worldtest::HudTest;
using Zor::HudAsyncImageMesh;
using Zor::HudImageMesh;

struct Quad {
    std::vector<Vector3> verts;
    std::vector<Vector2> uvs;
};

// The quad's corners (top left, top right, bottom right, bottom left) for a w x h element.
Quad Expected(float w, float h, float p, Vector2 pivot, float u, float v, float du, float dv) {
    const float px = pivot.x, py = pivot.y;
    return {{{-px * w, (1 - py) * h, 0},
             {(p - px) * w, (1 - py) * h, 0},
             {(p - px) * w, -py * h, 0},
             {-px * w, -py * h, 0}},
            {{u, v + dv}, {u + du * p, v + dv}, {u + du * p, v}, {u, v}}};
}

void ExpectQuad(const engine::Mesh& mesh, const Quad& q) {
    ASSERT_EQ(mesh.vertexCount(), 4);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(mesh.vertices()[i].x, q.verts[i].x, 1e-4);
        EXPECT_NEAR(mesh.vertices()[i].y, q.verts[i].y, 1e-4);
        EXPECT_NEAR(mesh.uv()[i].x, q.uvs[i].x, 1e-6);
        EXPECT_NEAR(mesh.uv()[i].y, q.uvs[i].y, 1e-6);
    }
    EXPECT_EQ(mesh.triangles(), (std::vector<int>{0, 1, 2, 0, 2, 3}));
}

struct HudImageTest : HudTest {
    HudImageMesh* Image(const std::string& sprite, int height, float percent, Vector2 pivot = {0.5f, 0.5f}) {
        sprites();
        auto* image = engine::GameObject::Create("image")->AddComponent<HudImageMesh>();
        image->SetSpriteName(sprite);
        image->SetHeight(height);
        image->SetPercent(percent);
        image->SetPivot(pivot);
        return image;
    }
    HudAsyncImageMesh* AsyncImage(const std::string& id, int height, float percent) {
        auto* image = engine::GameObject::Create("async")->AddComponent<HudAsyncImageMesh>();
        image->SetHeight(height);
        image->SetPercent(percent);
        image->SetImageId(id);
        return image;
    }
};

TEST_F(HudImageTest, AtlasQuadsAreCutFromTheLeftByTheFill) {
    struct Case {
        const char* sprite;
        int height;
        float percent;
        Vector2 pivot;
        float w, drawn; // element width (integer arithmetic) and drawn fraction
    };
    const float u = 0, v = 40 / 64.0f, du = 30 / 64.0f, dv = 20 / 64.0f;
    const Case cases[] = {
        {"bar", 15, 1.0f, {0.5f, 0.5f}, 22, 1.0f}, // 15 * 30 / 20 = 22, not 22.5
        {"bar", 15, 0.5f, {0.5f, 0.5f}, 22, 0.5f},
        {"bar", 20, 1.7f, {0.0f, 1.0f}, 30, 1.0f}, // read back clamped: the whole quad
        {"bar", 20, 0.0f, {1.0f, 0.0f}, 30, 0.0f},
        {"bar", 20, -3.0f, {0.25f, 0.75f}, 30, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sprite << " h " << c.height << " p " << c.percent);
        HudImageMesh* image = Image(c.sprite, c.height, c.percent, c.pivot);
        Frames(1);
        EXPECT_EQ(image->percent(), c.drawn);
        EXPECT_EQ(image->_percent, c.percent) << "stored as written";
        ExpectQuad(*image->mesh(),
                   Expected(c.w, static_cast<float>(c.height), c.drawn, c.pivot, u, v, du, dv));
        EXPECT_EQ(image->bounds().size(), Vector3(c.w, static_cast<float>(c.height), 0)) << "the whole width";
        EXPECT_EQ(image->meshRenderer()->sharedMaterial(), sprites()->spriteMaterial());
        EXPECT_EQ(image->mesh()->colors()[2], engine::Color(1, 1, 1, 1));
        engine::Object::DestroyImmediate(image->gameObject());
    }
}

TEST_F(HudImageTest, AMissingSpriteIsASquareAndAThinSpriteNeverDividesByZero) {
    HudImageMesh* missing = Image("nothing", 12, 1.0f);
    HudImageMesh* thin = Image("line", 3, 1.0f); // 10 x 0.5 pixels: 0 pixels high when truncated
    Frames(1);
    EXPECT_EQ(missing->bounds().size(), Vector3(12, 12, 0));
    EXPECT_EQ(missing->mesh()->uv()[0], Vector2(0, std::numeric_limits<float>::denorm_min()));
    EXPECT_EQ(thin->bounds().size(), Vector3(30, 3, 0)) << "counted one pixel high";
}

TEST_F(HudImageTest, NothingIsBuiltWithoutASpriteManager) {
    auto* image = engine::GameObject::Create("image")->AddComponent<HudImageMesh>();
    image->SetSpriteName("bar");
    Frames(2);
    EXPECT_EQ(image->mesh()->vertexCount(), 0);
    EXPECT_EQ(image->meshRenderer()->sharedMaterial(), nullptr);
}

TEST_F(HudImageTest, OnlyAChangedValueMarksTheGraphicsDirty) {
    HudImageMesh* image = Image("bar", 15, 0.5f);
    Frames(1);
    const int uploads = image->mesh()->uploadCount();
    image->SetSpriteName("bar");
    image->SetHeight(15);
    image->SetPercent(0.5f);
    EXPECT_FALSE(image->graphicsDirty());
    Frames(1);
    EXPECT_EQ(image->mesh()->uploadCount(), uploads);
    image->SetPercent(0.25f);
    EXPECT_TRUE(image->graphicsDirty());
    Frames(1);
    EXPECT_EQ(image->mesh()->uploadCount(), uploads + 1);
}

TEST_F(HudImageTest, LoadedSpritesKeepTheirProportionsInFloatingPoint) {
    HudAsyncImageMesh* image = AsyncImage("bar@atlas/icons", 15, 0.5f);
    ASSERT_TRUE(Pump([&] { return image->image() != nullptr; }));
    Frames(1);
    ExpectQuad(*image->mesh(),
               Expected(22.5f, 15, 0.5f, {0.5f, 0.5f}, 0, 40 / 64.0f, 30 / 64.0f, 20 / 64.0f));
    EXPECT_EQ(image->bounds().size(), Vector3(22.5f, 15, 0));
    ASSERT_NE(image->meshRenderer()->sharedMaterial(), nullptr);
    EXPECT_EQ(image->meshRenderer()->sharedMaterial()->shader()->name(), "Zor/UI/Default");
    image->SetPercent(1.7f);
    Frames(1);
    EXPECT_NEAR(image->mesh()->vertices()[1].x, 11.25f, 1e-4) << "1.7 draws the whole quad";

    HudAsyncImageMesh* thin = AsyncImage("line@atlas/icons", 2, 1.0f);
    ASSERT_TRUE(Pump([&] { return thin->image() != nullptr; }));
    Frames(1);
    EXPECT_EQ(thin->bounds().size(), Vector3(20, 2, 0)) << "under one pixel high counts as one";
}

TEST_F(HudImageTest, ShortIdsLoadNothingAndAChangeGivesBackWhatWasHeld) {
    HudAsyncImageMesh* image = AsyncImage("bar@atlas/icons", 10, 1.0f);
    ASSERT_TRUE(Pump([&] { return image->image() != nullptr; }));
    ASSERT_NE(images->FindEntry("bar@atlas/icons"), nullptr);

    image->SetImageId("abc");
    EXPECT_EQ(images->FindEntry("bar@atlas/icons"), nullptr) << "the old image was given back";
    EXPECT_EQ(image->loadSerial(), 0) << "3 characters load nothing";
    Frames(1);
    EXPECT_EQ(image->mesh()->vertexCount(), 0) << "and show nothing";

    image->SetImageId("bar@atlas/icons");
    EXPECT_GT(image->loadSerial(), 0);
    image->SetImageId("line@atlas/icons"); // the pending load is cancelled
    ASSERT_TRUE(Pump([&] { return image->image() != nullptr; }));
    Frames(2);
    EXPECT_EQ(image->image()->rect().height, 0.5f);
    EXPECT_EQ(images->FindEntry("bar@atlas/icons"), nullptr) << "the cancelled answer was released";

    engine::Object::DestroyImmediate(image->gameObject());
    EXPECT_EQ(images->FindEntry("line@atlas/icons"), nullptr) << "destroying the element unloads";
}

TEST_F(HudImageTest, DestroyingAnElementWithALoadPendingCancelsIt) {
    HudAsyncImageMesh* image = AsyncImage("bar@atlas/icons", 10, 1.0f);
    Frames(1); // started, not answered yet
    ASSERT_GT(image->loadSerial(), 0);
    engine::Object::DestroyImmediate(image->gameObject());
    Frames(5);
    EXPECT_EQ(images->pendingCount(), 0);
    EXPECT_EQ(images->FindEntry("bar@atlas/icons"), nullptr);
}

} // namespace
