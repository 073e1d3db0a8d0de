#pragma once
// Counters of the rasteriser that the frame's statistics read (RenderPipeline::lastFrame).
#include <cstdint>

namespace engine::detail {

// Triangles the rasteriser was given that were not skipped (degenerate or unreadable) so far.
std::int64_t TrianglesRasterized();

} // namespace engine::detail
