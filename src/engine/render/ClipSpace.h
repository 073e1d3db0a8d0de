#pragma once
// From clip space to the rasteriser's target pixels: what the renderers' and the canvases' draws
// share. Triangles are clipped at the near and far planes (-w <= z <= w) in clip space, then
// divided by w and mapped onto the viewport: x = viewport.x + (ndc.x + 1) / 2 * viewport.width
// (y alike, up), depth = (ndc.z + 1) / 2, position.w = 1 / clip w (perspective-correct
// attributes).
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/RectInt.h"
#include "engine/math/Vector4.h"
#include "engine/render/Rasterizer.h"

#include <span>
#include <vector>

namespace engine {

class Camera;

struct ClipVertex {
    Vector4 clip;
    Color color;
    Vector4 uv0, uv1, uv2, uv3;
};

class ClipSpace {
public:
    // The camera's projectionMatrix() * worldToCameraMatrix().
    static Matrix4x4 ViewProjection(const Camera& camera);
    // Appends the visible parts of the triangles (every three indices; indices outside `vertices`
    // skip their triangle) as target-pixel vertices and their indices.
    static void Project(std::span<const ClipVertex> vertices, std::span<const int> indices,
                        const RectInt& viewport, std::vector<RasterVertex>& outVertices,
                        std::vector<int>& outIndices);
};

} // namespace engine
