#pragma once
// Helpers of the graphics tests: sprites on small textures, direct rebuilds, and mesh readers.
#include "engine/core/ObjectStore.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/CanvasUpdate.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/VertexHelper.h"
#include "support/UiFixture.h"

#include <vector>

namespace uitest {

// A sprite over the whole of a new w x h texture.
inline engine::Sprite* MakeSprite(int w, int h, const engine::Vector4& border = {},
                                  float pixelsPerUnit = 100) {
    auto* texture = engine::ObjectStore::Create<engine::Texture2D>(w, h);
    return engine::Sprite::Create(texture, engine::Rect(0, 0, static_cast<float>(w), static_cast<float>(h)),
                                  {0.5f, 0.5f}, pixelsPerUnit, border);
}

// The rebuild the canvas update would run for a marked graphic.
inline void RebuildNow(engine::Graphic* g) {
    g->Rebuild(engine::CanvasUpdate::PreRender);
}

inline engine::Vector2 Pos(const engine::VertexHelper& vh, int i) {
    const engine::Vector3 p = vh.vertices()[static_cast<std::size_t>(i)].position;
    return {p.x, p.y};
}
inline engine::Vector2 Uv(const engine::VertexHelper& vh, int i) {
    const engine::Vector4 u = vh.vertices()[static_cast<std::size_t>(i)].uv0;
    return {u.x, u.y};
}

// One quad of a mesh: its bottom-left and top-right corners (of vertices 0 and 2), positions and uv.
struct QuadBox {
    engine::Vector2 lo, hi, uvLo, uvHi;
};
inline QuadBox Quad(const engine::VertexHelper& vh, int q) {
    return {Pos(vh, 4 * q), Pos(vh, 4 * q + 2), Uv(vh, 4 * q), Uv(vh, 4 * q + 2)};
}

} // namespace uitest
