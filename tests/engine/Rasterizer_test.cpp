// The software rasteriser: coverage, interpolation, blending, scissor, stencil and depth, on small
// targets whose pixels are checked one by one.
#include "RenderFixture.h"
#include "engine/core/ObjectStore.h"
#include "engine/render/FragmentProgram.h"
#include "engine/render/Material.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using namespace engine;

struct RasterizerTest : enginetest::RenderTest {
    void SetUp() override {
        RenderTest::SetUp();
        FragmentPrograms::Reset();
    }
    void TearDown() override {
        FragmentPrograms::Reset();
        RenderTest::TearDown();
    }

    static RasterVertex V(float x, float y, const Color& c = Color::white, float z = 0, float w = 1) {
        RasterVertex v;
        v.position = {x, y, z, w};
        v.color = c;
        return v;
    }
    // The quad [x0, x1] x [y0, y1] as two triangles sharing the diagonal.
    static std::vector<RasterVertex> Quad(float x0, float y0, float x1, float y1,
                                          const Color& c = Color::white, float z = 0) {
        return {V(x0, y0, c, z), V(x0, y1, c, z), V(x1, y1, c, z), V(x1, y0, c, z)};
    }
    static constexpr std::array<int, 6> kQuad{0, 1, 2, 2, 3, 0};

    // Pixels (x, y) whose colour differs from `background`, in row order from the bottom.
    static std::vector<std::pair<int, int>> Touched(const RenderTexture& t, const Color& background) {
        std::vector<std::pair<int, int>> out;
        for (int y = 0; y < t.height(); ++y) {
            for (int x = 0; x < t.width(); ++x) {
                if (!(t.GetPixel(x, y) == background)) {
                    out.emplace_back(x, y);
                }
            }
        }
        return out;
    }
};

TEST_F(RasterizerTest, QuadEdgesFollowTheTopLeftRuleAndTheDiagonalIsDrawnOnce) {
    RenderTexture t(8, 6, 0);
    RasterTarget target(t, {0, 0, 8, 6});
    // Half-transparent white over transparent black: a pixel drawn twice would read 0.75.
    const auto quad = Quad(1.5f, 0.5f, 4.5f, 3.5f, Color(1, 1, 1, 0.5f));
    Rasterizer::DrawTriangles(target, quad, kQuad, {});
    // Centres on the edges: the left (x = 1.5) and top (y = 3.5) ones are in, the right (x = 4.5)
    // and bottom (y = 0.5) ones out.
    std::vector<std::pair<int, int>> expected;
    for (int y = 1; y <= 3; ++y) {
        for (int x = 1; x <= 3; ++x) {
            expected.emplace_back(x, y);
        }
    }
    EXPECT_EQ(Touched(t, Color::clear), expected);
    for (auto [x, y] : expected) {
        EXPECT_EQ(t.GetPixel(x, y), Color(0.5f, 0.5f, 0.5f, 0.5f)) << x << "," << y;
    }
}

TEST_F(RasterizerTest, WindingDoesNotMatterAndDegenerateTrianglesDrawNothing) {
    struct Case {
        std::array<int, 3> indices;
        std::size_t pixels;
    };
    const std::vector<RasterVertex> v{V(0, 0), V(4, 0), V(0, 4), V(2, 2)};
    for (const Case& c : {Case{{0, 1, 2}, 6}, Case{{0, 2, 1}, 6}, Case{{0, 3, 0}, 0}, Case{{1, 3, 2}, 0}}) {
        RenderTexture t(4, 4, 0);
        RasterTarget target(t, {0, 0, 4, 4});
        Rasterizer::DrawTriangles(target, v, c.indices, {});
        EXPECT_EQ(Touched(t, Color::clear).size(), c.pixels) << c.indices[0] << c.indices[1] << c.indices[2];
    }
}

TEST_F(RasterizerTest, IndicesOutsideTheVerticesSkipTheirTriangleOnly) {
    RenderTexture t(4, 4, 0);
    RasterTarget target(t, {0, 0, 4, 4});
    const auto quad = Quad(0, 0, 4, 2);
    const std::array<int, 9> indices{0, 1, 9, 0, 1, 2, 2, 3, 0};
    Rasterizer::DrawTriangles(target, quad, indices, {});
    EXPECT_EQ(Touched(t, Color::clear).size(), 8u);
}

TEST_F(RasterizerTest, BlendsSourceOverDestination) {
    RenderTexture t(2, 1, 0);
    t.SetPixel(0, 0, Color(0, 0, 1, 1));
    RasterTarget target(t, {0, 0, 2, 1});
    Rasterizer::DrawTriangles(target, Quad(0, 0, 2, 1, Color(1, 0, 0, 0.5f)), kQuad, {});
    EXPECT_EQ(t.GetPixel(0, 0), Color(0.5f, 0, 0.5f, 1)); // over opaque blue
    EXPECT_EQ(t.GetPixel(1, 0), Color(0.5f, 0, 0, 0.5f)); // over transparent black
}

TEST_F(RasterizerTest, InterpolatesVertexColoursAndMultipliesTheTint) {
    RenderTexture t(9, 9, 0);
    RasterTarget target(t, {0, 0, 9, 9});
    const std::vector<RasterVertex> v{V(0, 0, Color::red), V(9, 0, Color::green), V(0, 9, Color::blue)};
    RasterState state;
    state.tint = Color(1, 1, 1, 0.5f);
    Rasterizer::DrawTriangles(target, v, std::array<int, 3>{0, 1, 2}, state);
    // Pixel (0, 0) has its centre at (0.5, 0.5): weights 8/9 red, 1/18 green, 1/18 blue; alpha 0.5.
    const Color c = t.GetPixel(0, 0);
    EXPECT_NEAR(c.r, 8.0f / 9.0f * 0.5f, 1e-5);
    EXPECT_NEAR(c.g, 1.0f / 18.0f * 0.5f, 1e-5);
    EXPECT_NEAR(c.a, 0.5f, 1e-6);
}

TEST_F(RasterizerTest, AttributesArePerspectiveCorrect) {
    Shader::Register("Test/UV", 1, Shader::kTransparentQueue);
    FragmentPrograms::Register("Test/UV", [](const FragmentInput& in) { return Color(in.uv0.x, 0, 0, 1); });
    auto* material = ObjectStore::Create<Material>(Shader::Find("Test/UV"));
    RenderTexture t(8, 1, 0);
    RasterTarget target(t, {0, 0, 8, 1});
    // u runs 0 -> 1 across the row; the right end is three times as far away (w = 1 / 3).
    std::vector<RasterVertex> v{V(0, 0), V(0, 1), V(8, 1, Color::white, 0, 1.0f / 3),
                                V(8, 0, Color::white, 0, 1.0f / 3)};
    v[2].uv0 = v[3].uv0 = {1, 0, 0, 0};
    RasterState state;
    state.material = material;
    Rasterizer::DrawTriangles(target, v, kQuad, state);
    // At the screen's middle (between pixels 3 and 4) u is 0.25, not the affine 0.5.
    const float u3 = t.GetPixel(3, 0).r;
    const float u4 = t.GetPixel(4, 0).r;
    EXPECT_LT(u3, 0.25f);
    EXPECT_GT(u4, 0.25f);
    EXPECT_NEAR((u3 + u4) / 2, 0.25f, 0.01f);
}

TEST_F(RasterizerTest, SamplesTheMainTexturePointOrBilinear) {
    auto* texture = ObjectStore::Create<Texture2D>(2, 2);
    texture->SetPixel(0, 0, Color::red);
    texture->SetPixel(1, 0, Color::green);
    texture->SetPixel(0, 1, Color::blue);
    texture->SetPixel(1, 1, Color::white);
    texture->wrapMode = TextureWrapMode::Clamp;
    std::vector<RasterVertex> quad = Quad(0, 0, 4, 4);
    quad[0].uv0 = {0, 0, 0, 0};
    quad[1].uv0 = {0, 1, 0, 0};
    quad[2].uv0 = {1, 1, 0, 0};
    quad[3].uv0 = {1, 0, 0, 0};
    RasterState state;
    state.mainTexture = texture;

    texture->filterMode = FilterMode::Point;
    RenderTexture point(4, 4, 0);
    RasterTarget pointTarget(point, {0, 0, 4, 4});
    Rasterizer::DrawTriangles(pointTarget, quad, kQuad, state);
    EXPECT_EQ(point.GetPixel(0, 0), Color::red);
    EXPECT_EQ(point.GetPixel(3, 0), Color::green);
    EXPECT_EQ(point.GetPixel(1, 3), Color::blue);
    EXPECT_EQ(point.GetPixel(2, 2), Color::white);

    texture->filterMode = FilterMode::Bilinear;
    RenderTexture smooth(4, 4, 0);
    RasterTarget smoothTarget(smooth, {0, 0, 4, 4});
    Rasterizer::DrawTriangles(smoothTarget, quad, kQuad, state);
    EXPECT_EQ(smooth.GetPixel(0, 0), Color::red); // clamped at the corner
    // Pixel (1, 0): u = 0.375, texel x 0.25 of the way from red to green.
    EXPECT_EQ(smooth.GetPixel(1, 0), Color(0.75f, 0.25f, 0, 1));
}

TEST_F(RasterizerTest, OnlyPixelsInsideTheViewportAndTheScissorChange) {
    RenderTexture t(8, 8, 0);
    RasterTarget target(t, {2, 2, 4, 4});
    RasterState state;
    state.scissor = RectInt{0, 3, 8, 2};
    Rasterizer::DrawTriangles(target, Quad(0, 0, 8, 8), kQuad, state);
    std::vector<std::pair<int, int>> expected;
    for (int y = 3; y <= 4; ++y) {
        for (int x = 2; x <= 5; ++x) {
            expected.emplace_back(x, y);
        }
    }
    EXPECT_EQ(Touched(t, Color::clear), expected);
}

TEST_F(RasterizerTest, StencilIncrementTestAndDecrementClipToTheMaskShape) {
    RenderTexture t(6, 1, 0);
    RasterTarget target(t, {0, 0, 6, 1});
    const std::vector<RasterVertex> mask = Quad(1, 0, 4, 1); // pixels 1..3
    RasterState write;
    write.stencil = StencilMode::Increment;
    write.stencilRef = 1;
    Rasterizer::DrawTriangles(target, mask, kQuad, write);
    EXPECT_EQ(Touched(t, Color::clear).size(), 0u) << "the stencil pass writes no colour";
    EXPECT_EQ(target.stencil()[1], 1);
    EXPECT_EQ(target.stencil()[0], 0);

    RasterState inside;
    inside.stencil = StencilMode::TestEqual;
    inside.stencilRef = 1;
    Rasterizer::DrawTriangles(target, Quad(0, 0, 6, 1, Color::red), kQuad, inside);
    EXPECT_EQ(t.GetPixel(0, 0), Color::clear);
    EXPECT_EQ(t.GetPixel(1, 0), Color::red);
    EXPECT_EQ(t.GetPixel(3, 0), Color::red);
    EXPECT_EQ(t.GetPixel(4, 0), Color::clear);

    RasterState restore = write;
    restore.stencil = StencilMode::Decrement;
    Rasterizer::DrawTriangles(target, mask, kQuad, restore);
    for (int x = 0; x < 6; ++x) {
        EXPECT_EQ(target.stencil()[static_cast<std::size_t>(x)], 0) << x;
    }
}

TEST_F(RasterizerTest, StencilWritesOnlyWhereTheFragmentIsOpaqueEnough) {
    RenderTexture t(3, 1, 0);
    RasterTarget target(t, {0, 0, 3, 1});
    std::vector<RasterVertex> v = Quad(0, 0, 3, 1);
    v[0].color = v[1].color = Color(1, 1, 1, 0); // alpha runs 0 -> 1 along the row
    RasterState write;
    write.stencil = StencilMode::Increment;
    write.stencilRef = 1;
    write.alphaClip = 0.5f;
    Rasterizer::DrawTriangles(target, v, kQuad, write);
    EXPECT_EQ(target.stencil()[0], 0); // alpha 1/6
    EXPECT_EQ(target.stencil()[2], 1); // alpha 5/6
}

TEST_F(RasterizerTest, DepthTestIsLessEqualAndWritesOnlyWhenAsked) {
    RenderTexture t(1, 1, 0);
    RasterTarget target(t, {0, 0, 1, 1});
    RasterState opaque;
    opaque.depthTest = opaque.depthWrite = true;
    Rasterizer::DrawTriangles(target, Quad(0, 0, 1, 1, Color::red, 0.5f), kQuad, opaque);
    Rasterizer::DrawTriangles(target, Quad(0, 0, 1, 1, Color::green, 0.7f), kQuad, opaque);
    EXPECT_EQ(t.GetPixel(0, 0), Color::red) << "farther fails";
    Rasterizer::DrawTriangles(target, Quad(0, 0, 1, 1, Color::blue, 0.5f), kQuad, opaque);
    EXPECT_EQ(t.GetPixel(0, 0), Color::blue) << "equal passes";
    RasterState noWrite = opaque;
    noWrite.depthWrite = false;
    Rasterizer::DrawTriangles(target, Quad(0, 0, 1, 1, Color::green, 0.2f), kQuad, noWrite);
    EXPECT_EQ(t.GetPixel(0, 0), Color::green);
    EXPECT_FLOAT_EQ(target.depth()[0], 0.5f);
    target.Clear(false, Color::black, true);
    EXPECT_FLOAT_EQ(target.depth()[0], 1.0f);
    EXPECT_EQ(t.GetPixel(0, 0), Color::green);
}

TEST_F(RasterizerTest, GrayProgramMixesTowardsGreyByItsMaterialValue) {
    auto* material = ObjectStore::Create<Material>(Shader::Find("Zor/UI/UIGray"));
    material->SetFloat("_GrayValue", 1.0f);
    RenderTexture t(1, 1, 0);
    RasterTarget target(t, {0, 0, 1, 1});
    RasterState state;
    state.material = material;
    Rasterizer::DrawTriangles(target, Quad(0, 0, 1, 1, Color::red), kQuad, state);
    EXPECT_EQ(t.GetPixel(0, 0), Color(0.299f, 0.299f, 0.299f, 1));
}

TEST_F(RasterizerTest, GrayProgramWithoutItsValueIsFullyGrey) {
    struct Case {
        bool set;
        float value;
        Color expected;
    };
    for (const Case c : {Case{false, 0, Color(0.299f, 0.299f, 0.299f, 1)}, Case{true, 0.0f, Color::red},
                         Case{true, 0.5f, Color(0.6495f, 0.1495f, 0.1495f, 1)}}) {
        auto* material = ObjectStore::Create<Material>(Shader::Find("Zor/UI/UIGray"));
        if (c.set) {
            material->SetFloat("_GrayValue", c.value);
        }
        RenderTexture t(1, 1, 0);
        RasterTarget target(t, {0, 0, 1, 1});
        RasterState state;
        state.material = material;
        Rasterizer::DrawTriangles(target, Quad(0, 0, 1, 1, Color::red), kQuad, state);
        const Color got = t.GetPixel(0, 0);
        EXPECT_NEAR(got.r, c.expected.r, 1e-4) << c.set << " " << c.value;
        EXPECT_NEAR(got.g, c.expected.g, 1e-4) << c.set << " " << c.value;
    }
}

TEST_F(RasterizerTest, CountsShadedPixels) {
    RenderTexture t(4, 4, 0);
    RasterTarget target(t, {0, 0, 4, 4});
    const std::int64_t before = Rasterizer::pixelsShaded();
    Rasterizer::DrawTriangles(target, Quad(0, 0, 2, 4), kQuad, {});
    EXPECT_EQ(Rasterizer::pixelsShaded() - before, 8);
}

} // namespace
