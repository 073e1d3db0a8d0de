#pragma once
// The drop-shadow effect: a copy of the mesh moved by effectDistance and coloured effectColor,
// drawn before (below) the original.
//
// ModifyMesh: nothing while not active and enabled. Else the triangle stream of n vertices is
// taken (capacity 2n), ApplyShadow(stream, effectColor, 0, n, x, y) runs, and the helper is
// cleared and refilled from the stream: the shadow block first, the original block last, 2n
// stream vertices. Setters change nothing on an equal value; otherwise they store and mark the
// graphic's vertices dirty.
#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Vector2.h"
#include "engine/ui/graphics/BaseMeshEffect.h"
#include "engine/ui/graphics/UIVertex.h"

#include <vector>

namespace engine {

class Shadow : public BaseMeshEffect {
    ZOR_OBJECT(Shadow, BaseMeshEffect, "UI.Shadow")
public:
    static constexpr float kMaxEffectDistance = 600;

    const Color& effectColor() const { return effectColor_; }
    void SetEffectColor(const Color& c);
    const Vector2& effectDistance() const { return effectDistance_; }
    // Each component clamped to +-kMaxEffectDistance.
    void SetEffectDistance(const Vector2& d);
    bool useGraphicAlpha() const { return useGraphicAlpha_; }
    void SetUseGraphicAlpha(bool on);

    void ModifyMesh(VertexHelper& vh) override;

protected:
    // One pass over stream[start, end): for each vertex i a copy is appended, then vertex i is
    // moved by (x, y) and coloured `color` (alpha: with useGraphicAlpha, vertex alpha * color
    // alpha / 255 in 8-bit integers; else color's alpha). The effect colour's 8-bit form follows
    // the Color32 rule (0.5 -> 128).
    void ApplyShadow(std::vector<UIVertex>& stream, const Color32& color, int start, int end, float x,
                     float y);

private:
    Color effectColor_{0.0f, 0.0f, 0.0f, 0.5f};
    Vector2 effectDistance_{1.0f, -1.0f};
    bool useGraphicAlpha_ = true;
};

} // namespace engine
