#pragma once
// An outline of eight offset copies of the text, the text itself drawn last (on top).
//
// The mesh is taken as a triangle stream (six vertices a quad) into a pooled list sized once to
// nine times the stream. Eight passes with (x, y) = effectDistance, in this order: (0.707x,
// 0.707y), (0.707x, -0.707y), (-0.707x, 0.707y), (-0.707x, -0.707y), (0, y), (0, -y), (-x, 0),
// (x, 0). Each pass goes over the current block of source vertices: it appends a copy of each
// vertex and overwrites the vertex with a copy moved by the pass's offset in effectColor (alpha:
// with useGraphicAlpha, vertex alpha x effect alpha / 255 in 8-bit integers, the effect colour's
// 8-bit form rounded to nearest, 0.5 -> 128; else the effect alpha). The unshifted vertices thus
// move on to the next block; the mesh becomes the eight outline blocks in pass order and the text.
//
// With useTextStyle (the default) the TextStyle on the object runs the outline inside its pass and
// this component's pass does nothing. Setters: effectDistance clamps each component to
// +-kMaxEffectDistance and an equal value changes nothing; every change marks the graphic's
// vertices dirty.
#include "engine/core/SerializedFields.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/graphics/BaseMeshEffect.h"

namespace Zor {

class OutlineEx final : public engine::BaseMeshEffect {
    ZOR_OBJECT(OutlineEx, engine::BaseMeshEffect, "Zor.OutlineEx")
public:
    static constexpr float kMaxEffectDistance = 600;

    engine::Color m_EffectColor{0.0f, 0.0f, 0.0f, 0.5f};
    engine::Vector2 m_EffectDistance{1.0f, -1.0f};
    bool m_UseGraphicAlpha = true;
    bool useTextStyle = true;

    const engine::Color& effectColor() const { return m_EffectColor; }
    void SetEffectColor(const engine::Color& c);
    const engine::Vector2& effectDistance() const { return m_EffectDistance; }
    void SetEffectDistance(const engine::Vector2& d);
    bool useGraphicAlpha() const { return m_UseGraphicAlpha; }
    void SetUseGraphicAlpha(bool on);

    void ModifyMesh(engine::VertexHelper& vh) override;
    // The outline itself, whatever the flags.
    void ApplyOutline(engine::VertexHelper& vh) const;

    static void DeclareFields(engine::SerializedFields::Declarer<OutlineEx>& f);

private:
    void MarkDirty();
};

} // namespace Zor
