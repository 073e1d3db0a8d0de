#pragma once
// Draws triangles into a RasterTarget on the CPU.
//
// Rules: pixel centres at (x + 0.5, y + 0.5); a pixel is covered when its centre lies inside the
// triangle or on a top or left edge (edge functions, either winding; degenerate triangles are
// skipped). Attributes are interpolated with perspective correction through position.w. Depth
// test less-equal. Blending: dst.rgb = src.rgb * src.a + dst.rgb * (1 - src.a),
// dst.a = src.a + dst.a * (1 - src.a). Only pixels inside the viewport and the scissor change.
// Stencil: TestEqual draws where stencil == stencilRef. Increment and Decrement never write
// colour; they change the stencil only where the fragment's alpha exceeds alphaClip and the
// stencil equals stencilRef - 1 (Increment: to stencilRef) or stencilRef (Decrement: to
// stencilRef - 1). (A mask graphic that shows is drawn once more with TestEqual for its colour.)
// The fragment colour comes from the fragment program of the material's shader name
// (FragmentPrograms::Find), with the vertex colour times tint as its input colour.
#include "engine/math/Color.h"
#include "engine/math/RectInt.h"
#include "engine/math/Vector4.h"
#include "engine/render/RasterTarget.h"

#include <cstdint>
#include <optional>
#include <span>

namespace engine {

class Material;
class Texture;

struct RasterVertex {
    Vector4 position; // x, y in target pixels; z depth in [0, 1]; w = 1 / clip w (1 for 2D)
    Color color;
    Vector4 uv0, uv1, uv2, uv3;
};

enum class StencilMode { Off, TestEqual, Increment, Decrement };

struct RasterState {
    const Material* material = nullptr; // picks the fragment program by its shader's name
    const Texture* mainTexture = nullptr;
    Color tint{1, 1, 1, 1};
    std::optional<RectInt> scissor; // target pixels, clipped to the viewport
    StencilMode stencil = StencilMode::Off;
    std::uint8_t stencilRef = 0;
    bool depthTest = false;
    bool depthWrite = false;
    float alphaClip = 0.001f; // stencil writes only where alpha > alphaClip
};

class Rasterizer {
public:
    // Every three indices make a triangle; indices outside `vertices` skip their triangle.
    static void DrawTriangles(RasterTarget& target, std::span<const RasterVertex> vertices,
                              std::span<const int> indices, const RasterState& state);
    // Fragments shaded since the start (benchmarks).
    static std::int64_t pixelsShaded();
};

} // namespace engine
