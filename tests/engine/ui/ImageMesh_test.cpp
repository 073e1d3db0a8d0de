// Image meshes: simple (with preserved aspect), sliced, tiled (one quad per tile, in row order
// from the lower left, cut tiles with cut uv) and filled (each method, origin and direction), all
// with the vertex order bottom left, top left, top right, bottom right.
#include "GraphicsHelpers.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"

using namespace engine;
using Type = Image::ImageType;
using Method = Image::FillMethod;
using uitest::Pos;
using uitest::Quad;
using uitest::QuadBox;
using uitest::RebuildNow;
using uitest::Uv;

namespace {

struct ImageMeshTest : uitest::UiTest {
    Canvas* canvas = nullptr;
    Image* image = nullptr;
    void SetUp() override {
        UiTest::SetUp();
        canvas = MakeCanvas("Canvas");
        RectTransform* rect = MakeRect("Image", canvas->transform(), {100, 100});
        rect->SetPivot({0, 0});
        image = rect->gameObject()->AddComponent<Image>();
    }
    const VertexHelper& Build() {
        RebuildNow(image);
        return image->builtMesh();
    }
    void Size(float w, float h) { image->rectTransform()->SetSizeDelta({w, h}); }
};

void ExpectBox(const QuadBox& got, const QuadBox& want, const std::string& what) {
    EXPECT_NEAR(got.lo.x, want.lo.x, 1e-3) << what;
    EXPECT_NEAR(got.lo.y, want.lo.y, 1e-3) << what;
    EXPECT_NEAR(got.hi.x, want.hi.x, 1e-3) << what;
    EXPECT_NEAR(got.hi.y, want.hi.y, 1e-3) << what;
    EXPECT_NEAR(got.uvLo.x, want.uvLo.x, 1e-4) << what;
    EXPECT_NEAR(got.uvLo.y, want.uvLo.y, 1e-4) << what;
    EXPECT_NEAR(got.uvHi.x, want.uvHi.x, 1e-4) << what;
    EXPECT_NEAR(got.uvHi.y, want.uvHi.y, 1e-4) << what;
}

void ExpectQuads(const VertexHelper& mesh, const std::vector<QuadBox>& want, const std::string& what) {
    ASSERT_EQ(mesh.currentVertCount(), static_cast<int>(want.size()) * 4) << what;
    ASSERT_EQ(mesh.currentIndexCount(), static_cast<int>(want.size()) * 6) << what;
    for (std::size_t q = 0; q < want.size(); ++q) {
        const QuadBox got = Quad(mesh, static_cast<int>(q));
        ExpectBox(got, want[q], what + " quad " + std::to_string(q));
        // Every quad: bottom left, top left, top right, bottom right.
        EXPECT_EQ(Pos(mesh, 4 * static_cast<int>(q) + 1), Vector2(got.lo.x, got.hi.y)) << what;
        EXPECT_EQ(Pos(mesh, 4 * static_cast<int>(q) + 3), Vector2(got.hi.x, got.lo.y)) << what;
    }
}

TEST_F(ImageMeshTest, SimpleIsOneQuadAndPreserveAspectShrinksAroundThePivot) {
    ExpectQuads(Build(), {{{0, 0}, {100, 100}, {0, 0}, {1, 1}}}, "no sprite: white, uv 0..1");

    // A sprite on part of its texture samples that part.
    auto* texture = ObjectStore::Create<Texture2D>(64, 64);
    image->SetSprite(Sprite::Create(texture, Rect(16, 0, 32, 16)));
    ExpectQuads(Build(), {{{0, 0}, {100, 100}, {0.25f, 0}, {0.75f, 0.25f}}}, "sprite rect");

    image->SetPreserveAspect(true);
    ExpectQuads(Build(), {{{0, 0}, {100, 50}, {0.25f, 0}, {0.75f, 0.25f}}},
                "2:1 sprite, pivot at the bottom");
    // Around a centred pivot.
    auto* centred = MakeRect("Centred", canvas->transform(), {100, 100})->gameObject()->AddComponent<Image>();
    centred->SetSprite(image->sprite());
    centred->SetPreserveAspect(true);
    RebuildNow(centred);
    ExpectQuads(centred->builtMesh(), {{{-50, -25}, {50, 25}, {0.25f, 0}, {0.75f, 0.25f}}},
                "2:1, pivot centred");
    centred->rectTransform()->SetSizeDelta({20, 100});
    RebuildNow(centred);
    ExpectQuads(centred->builtMesh(), {{{-10, -5}, {10, 5}, {0.25f, 0}, {0.75f, 0.25f}}},
                "narrow: height shrinks");
}

TEST_F(ImageMeshTest, SlicedIsUpToNineQuadsRowsFromTheBottom) {
    image->SetType(Type::Sliced);
    image->SetSprite(uitest::MakeSprite(30, 30, {10, 10, 10, 10}));
    const float a = 1.0f / 3;
    const float b = 2.0f / 3;
    const std::vector<QuadBox> nine{
        {{0, 0}, {10, 10}, {0, 0}, {a, a}},     {{10, 0}, {90, 10}, {a, 0}, {b, a}},
        {{90, 0}, {100, 10}, {b, 0}, {1, a}},   {{0, 10}, {10, 90}, {0, a}, {a, b}},
        {{10, 10}, {90, 90}, {a, a}, {b, b}},   {{90, 10}, {100, 90}, {b, a}, {1, b}},
        {{0, 90}, {10, 100}, {0, b}, {a, 1}},   {{10, 90}, {90, 100}, {a, b}, {b, 1}},
        {{90, 90}, {100, 100}, {b, b}, {1, 1}},
    };
    ExpectQuads(Build(), nine, "sliced");

    image->SetFillCenter(false);
    std::vector<QuadBox> hollow = nine;
    hollow.erase(hollow.begin() + 4);
    ExpectQuads(Build(), hollow, "without the centre");

    // Borders wider than the rect shrink per axis; empty parts are left out.
    image->SetFillCenter(true);
    Size(12, 100);
    ExpectQuads(Build(),
                {{{0, 0}, {6, 10}, {0, 0}, {a, a}},
                 {{6, 0}, {12, 10}, {b, 0}, {1, a}},
                 {{0, 10}, {6, 90}, {0, a}, {a, b}},
                 {{6, 10}, {12, 90}, {b, a}, {1, b}},
                 {{0, 90}, {6, 100}, {0, b}, {a, 1}},
                 {{6, 90}, {12, 100}, {b, b}, {1, 1}}},
                "narrow");

    image->SetSprite(uitest::MakeSprite(30, 30));
    ExpectQuads(Build(), {{{0, 0}, {12, 100}, {0, 0}, {1, 1}}}, "no border: as simple");

    // The sprite's pixels per unit against the canvas's reference: twice the pixels, half the units.
    image->SetSprite(uitest::MakeSprite(30, 30, {10, 10, 10, 10}, 200));
    Size(100, 100);
    EXPECT_FLOAT_EQ(image->pixelsPerUnit(), 2);
    ExpectBox(Quad(Build(), 0), {{0, 0}, {5, 5}, {0, 0}, {a, a}}, "border in units");
}

TEST_F(ImageMeshTest, TiledIsOneQuadPerTileInRowsFromTheLowerLeft) {
    image->SetType(Type::Tiled);
    image->SetSprite(uitest::MakeSprite(30, 20));
    Size(90, 20);
    ExpectQuads(Build(),
                {{{0, 0}, {30, 20}, {0, 0}, {1, 1}},
                 {{30, 0}, {60, 20}, {0, 0}, {1, 1}},
                 {{60, 0}, {90, 20}, {0, 0}, {1, 1}}},
                "three in a row");

    Size(60, 40);
    ExpectQuads(Build(),
                {{{0, 0}, {30, 20}, {0, 0}, {1, 1}},
                 {{30, 0}, {60, 20}, {0, 0}, {1, 1}},
                 {{0, 20}, {30, 40}, {0, 0}, {1, 1}},
                 {{30, 20}, {60, 40}, {0, 0}, {1, 1}}},
                "two by two");

    Size(75, 30);
    ExpectQuads(Build(),
                {{{0, 0}, {30, 20}, {0, 0}, {1, 1}},
                 {{30, 0}, {60, 20}, {0, 0}, {1, 1}},
                 {{60, 0}, {75, 20}, {0, 0}, {0.5f, 1}},
                 {{0, 20}, {30, 30}, {0, 0}, {1, 0.5f}},
                 {{30, 20}, {60, 30}, {0, 0}, {1, 0.5f}},
                 {{60, 20}, {75, 30}, {0, 0}, {0.5f, 0.5f}}},
                "cut tiles cut their uv");

    image->SetPixelsPerUnitMultiplier(2);
    Size(30, 10);
    ExpectQuads(Build(), {{{0, 0}, {15, 10}, {0, 0}, {1, 1}}, {{15, 0}, {30, 10}, {0, 0}, {1, 1}}},
                "the multiplier makes tiles smaller");
}

TEST_F(ImageMeshTest, TiledWithABorderTilesTheCentreFirstThenTheBorderParts) {
    image->SetType(Type::Tiled);
    image->SetSprite(uitest::MakeSprite(30, 30, {10, 10, 10, 10}));
    Size(50, 50);
    const VertexHelper& mesh = Build();
    ASSERT_EQ(mesh.currentVertCount(), (9 + 8) * 4);
    const float a = 1.0f / 3;
    const float b = 2.0f / 3;
    ExpectBox(Quad(mesh, 0), {{10, 10}, {20, 20}, {a, a}, {b, b}}, "first centre tile");
    ExpectBox(Quad(mesh, 8), {{30, 30}, {40, 40}, {a, a}, {b, b}}, "last centre tile");
    ExpectBox(Quad(mesh, 9), {{0, 0}, {10, 10}, {0, 0}, {a, a}}, "lower left corner");
    ExpectBox(Quad(mesh, 10), {{10, 0}, {40, 10}, {a, 0}, {b, a}}, "bottom edge, stretched");
    ExpectBox(Quad(mesh, 16), {{40, 40}, {50, 50}, {b, b}, {1, 1}}, "upper right corner");
}

TEST_F(ImageMeshTest, TooManyTilesGrowTheTilesWithOneWarning) {
    LogCapture log;
    image->SetType(Type::Tiled);
    image->SetSprite(uitest::MakeSprite(1, 1));
    Size(1000, 1000);
    const VertexHelper& mesh = Build();
    EXPECT_LE(mesh.currentVertCount() / 4, 16250);
    EXPECT_GT(mesh.currentVertCount() / 4, 10000);
    EXPECT_EQ(log.Count(LogType::Warning), 1u);
    const QuadBox last = Quad(mesh, mesh.currentVertCount() / 4 - 1);
    EXPECT_NEAR(last.hi.x, 1000, 1e-2) << "the tiles still cover the rect";
    EXPECT_NEAR(last.hi.y, 1000, 1e-2);
}

TEST_F(ImageMeshTest, LinearFillsCutOneQuadFromTheOriginSide) {
    image->SetType(Type::Filled);
    struct Case {
        Method method;
        int origin;
        float amount;
        std::vector<QuadBox> quads;
    };
    const Case cases[] = {
        {Method::Horizontal, 0, 0.25f, {{{0, 0}, {25, 100}, {0, 0}, {0.25f, 1}}}},
        {Method::Horizontal, 1, 0.25f, {{{75, 0}, {100, 100}, {0.75f, 0}, {1, 1}}}},
        {Method::Horizontal, 0, 1, {{{0, 0}, {100, 100}, {0, 0}, {1, 1}}}},
        {Method::Vertical, 0, 0.5f, {{{0, 0}, {100, 50}, {0, 0}, {1, 0.5f}}}},
        {Method::Vertical, 1, 0.5f, {{{0, 50}, {100, 100}, {0, 0.5f}, {1, 1}}}},
        {Method::Horizontal, 0, 0, {}},
        {Method::Vertical, 0, 0, {}},
        {Method::Radial90, 0, 0, {}},
        {Method::Radial180, 0, 0, {}},
        {Method::Radial360, 0, 0, {}},
    };
    for (const Case& c : cases) {
        image->SetFillMethod(c.method);
        image->SetFillOrigin(c.origin);
        image->SetFillAmount(c.amount);
        ExpectQuads(Build(), c.quads,
                    "method " + std::to_string(static_cast<int>(c.method)) + " origin " +
                        std::to_string(c.origin) + " amount " + std::to_string(c.amount));
    }
}

// The four vertices of each quad, in mesh order.
std::vector<Vector2> Corners(const VertexHelper& mesh) {
    std::vector<Vector2> out;
    for (int i = 0; i < mesh.currentVertCount(); ++i) {
        out.push_back(Pos(mesh, i));
    }
    return out;
}

void ExpectCorners(const VertexHelper& mesh, const std::vector<Vector2>& want, const std::string& what) {
    const std::vector<Vector2> got = Corners(mesh);
    ASSERT_EQ(got.size(), want.size()) << what;
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_NEAR(got[i].x, want[i].x, 1e-2) << what << " vertex " << i;
        EXPECT_NEAR(got[i].y, want[i].y, 1e-2) << what << " vertex " << i;
    }
}

TEST_F(ImageMeshTest, RadialFillsSweepFromTheOriginInTheirDirection) {
    image->SetType(Type::Filled);
    const float t = 41.4214f; // 100 * tan(22.5 degrees)
    struct Case {
        Method method;
        int origin;
        bool clockwise;
        float amount;
        std::vector<Vector2> corners; // per quad: the moved bottom left, top left, top right, bottom right
    };
    const Case cases[] = {
        // Radial90 from the bottom left: clockwise from the left edge (up) towards the bottom edge.
        {Method::Radial90, 0, true, 1, {{0, 0}, {0, 100}, {100, 100}, {100, 0}}},
        {Method::Radial90, 0, true, 0.5f, {{0, 0}, {0, 100}, {100, 100}, {0, 0}}},
        {Method::Radial90, 0, true, 0.25f, {{0, 0}, {0, 100}, {t, 100}, {0, 0}}},
        {Method::Radial90, 0, true, 0.75f, {{0, 0}, {0, 100}, {100, 100}, {100, t}}},
        {Method::Radial90, 0, false, 0.25f, {{0, 0}, {0, 0}, {100, t}, {100, 0}}},
        // From the top right corner, clockwise: from the right edge (down) towards the top edge.
        {Method::Radial90, 2, true, 0.25f, {{100 - t, 0}, {100, 100}, {100, 100}, {100, 0}}},
        // Radial180 from the bottom: the left half first (clockwise), then the right half.
        {Method::Radial180, 0, true, 0.5f, {{0, 0}, {0, 100}, {50, 100}, {50, 0}}},
        {Method::Radial180, 0, true, 0.25f, {{0, 0}, {0, 100}, {50, 0}, {50, 0}}},
        {Method::Radial180,
         0,
         true,
         1,
         {{0, 0}, {0, 100}, {50, 100}, {50, 0}, {50, 0}, {50, 100}, {100, 100}, {100, 0}}},
        {Method::Radial180, 0, false, 0.5f, {{50, 0}, {50, 100}, {100, 100}, {100, 0}}},
        // Radial360 from the bottom: quadrants bottom left, top left, top right, bottom right.
        {Method::Radial360, 0, true, 0.25f, {{0, 0}, {0, 50}, {50, 50}, {50, 0}}},
        {Method::Radial360, 0, true, 0.125f, {{0, 0}, {50, 50}, {50, 50}, {50, 0}}},
        {Method::Radial360,
         0,
         true,
         0.5f,
         {{0, 0}, {0, 50}, {50, 50}, {50, 0}, {0, 50}, {0, 100}, {50, 100}, {50, 50}}},
        {Method::Radial360, 0, false, 0.25f, {{50, 0}, {50, 50}, {100, 50}, {100, 0}}},
        {Method::Radial360, 2, true, 0.25f, {{50, 50}, {50, 100}, {100, 100}, {100, 50}}},
    };
    for (const Case& c : cases) {
        image->SetFillMethod(c.method);
        image->SetFillOrigin(c.origin);
        image->SetFillClockwise(c.clockwise);
        image->SetFillAmount(c.amount);
        ExpectCorners(Build(), c.corners,
                      "method " + std::to_string(static_cast<int>(c.method)) + " origin " +
                          std::to_string(c.origin) + (c.clockwise ? " cw " : " ccw ") +
                          std::to_string(c.amount));
    }
    // Four quads at a full turn.
    image->SetFillMethod(Method::Radial360);
    image->SetFillAmount(1);
    EXPECT_EQ(Build().currentVertCount(), 16);
    // The uv follows the positions.
    image->SetFillMethod(Method::Radial90);
    image->SetFillOrigin(0);
    image->SetFillClockwise(true);
    image->SetFillAmount(0.25f);
    EXPECT_NEAR(Uv(Build(), 2).x, t / 100, 1e-4);
}

TEST_F(ImageMeshTest, LayoutSizesComeFromTheSpriteAndNativeSizeFitsIt) {
    Sprite* sprite = uitest::MakeSprite(40, 30, {5, 6, 7, 8});
    image->SetSprite(sprite);
    EXPECT_FLOAT_EQ(image->preferredWidth(), 40);
    EXPECT_FLOAT_EQ(image->preferredHeight(), 30);
    image->SetType(Type::Sliced);
    EXPECT_FLOAT_EQ(image->preferredWidth(), 12) << "the border sum";
    EXPECT_FLOAT_EQ(image->preferredHeight(), 14);
    EXPECT_EQ(image->flexibleWidth(), -1);

    image->rectTransform()->SetAnchorMin({0, 0});
    image->rectTransform()->SetAnchorMax({1, 1});
    image->SetNativeSize();
    EXPECT_EQ(image->rectTransform()->anchorMax(), Vector2(0, 0));
    EXPECT_EQ(image->rectTransform()->sizeDelta(), Vector2(40, 30));
}

} // namespace
