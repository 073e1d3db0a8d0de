#pragma once
// The UI image: a sprite (or white) drawn as one of four kinds of mesh, tinted, with an optional
// material.
//
// Every setter changes nothing on an equal value; otherwise it stores and marks the vertices dirty
// (and the layout too for sprite and type). Meshes (r = GetPixelAdjustedRect(); quads added with
// AddUIVertexQuad, vertices bottom left, top left, top right, bottom right; uv from the sprite's
// outer and inner UV; without a sprite white with uv 0..1):
// - Simple: one quad; preserveAspect shrinks r to the sprite's aspect around the pivot.
// - Sliced (a sprite with a border): borders in local units = border / pixelsPerUnit, scaled down
//   uniformly per axis when they exceed the rect; up to 9 quads, rows bottom to top, each left to
//   right, the centre skipped without fillCenter, empty quads skipped. Without a border: Simple.
// - Tiled: tile = the sprite's inner size (rect minus border) / pixelsPerUnit /
//   pixelsPerUnitMultiplier (at least 0.001); tiles fill the centre region from its lower left
//   corner, one quad per tile, rows bottom to top, each row left to right; the last tile of a row
//   or column is cut, its uv cut in proportion. Above 16,250 tiles the tile size grows by the
//   factor needed and one warning is logged. With a border the centre tiles come first, then the
//   border parts as in Sliced (edges stretched, not tiled).
// - Filled: Horizontal and Vertical one quad cut from the origin side to fillAmount (uv alike);
//   Radial90 one quad whose far corners move along the edges to the fill angle; Radial180 two
//   quads (one per half); Radial360 four (one per quadrant, from the origin edge, in fill
//   direction). fillAmount 0: no vertices. preserveAspect as Simple.
// fillOrigin values: Horizontal Left 0, Right 1; Vertical Bottom 0, Top 1; Radial90 BottomLeft 0,
// TopLeft 1, TopRight 2, BottomRight 3; Radial180 Bottom 0, Left 1, Top 2, Right 3; Radial360
// Bottom 0, Right 1, Top 2, Left 3.
#include "engine/render/Sprite.h"
#include "engine/ui/graphics/MaskableGraphic.h"
#include "engine/ui/layout/ILayoutElement.h"

namespace engine {

struct ImageMeshParams;

class Image : public MaskableGraphic, public ILayoutElement {
    ZOR_OBJECT(Image, MaskableGraphic, "UI.Image")
public:
    // Scripts see it as Image.Type (Type() is the run-time class here).
    enum class ImageType { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

    Sprite* sprite() const { return sprite_.get(); }
    void SetSprite(Sprite* s);
    // Shown instead of sprite while set (sprite-swap transitions).
    Sprite* overrideSprite() const { return overrideSprite_.get(); }
    void SetOverrideSprite(Sprite* s);
    // overrideSprite, else sprite.
    Sprite* activeSprite() const;
    ImageType type() const { return type_; }
    void SetType(ImageType t);
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool on);
    bool fillCenter() const { return fillCenter_; }
    void SetFillCenter(bool on);
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod m);
    float fillAmount() const { return fillAmount_; }
    // Clamped to 0..1.
    void SetFillAmount(float v);
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool on);
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int o);
    float pixelsPerUnitMultiplier() const { return pixelsPerUnitMultiplier_; }
    // At least 0.01.
    void SetPixelsPerUnitMultiplier(float m);
    // A hit needs the sprite's alpha at the point to be at least this (0: no test).
    float alphaHitTestMinimumThreshold = 0;

    // The sprite's pixelsPerUnit / the canvas's referencePixelsPerUnit (each 100 when missing).
    float pixelsPerUnit() const;
    bool hasBorder() const;
    // The active sprite's texture, else white.
    Texture* mainTexture() const override;
    // The sprite's size in local units (rect size / pixelsPerUnit) as sizeDelta, with anchorMax
    // moved onto anchorMin (so the size is that whatever the parent's).
    void SetNativeSize() override;
    bool IsRaycastLocationValid(const Vector2& screenPoint, const Camera* eventCamera) const override;

    // Layout: preferred = the sprite's size / pixelsPerUnit (Simple, Filled) or the border sum
    // (Sliced, Tiled), 0 without a sprite; min 0; flexible -1; priority 0.
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    float minWidth() const override;
    float preferredWidth() const override;
    float flexibleWidth() const override;
    float minHeight() const override;
    float preferredHeight() const override;
    float flexibleHeight() const override;
    int layoutPriority() const override;

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    // What the mesh and the alpha hit test are made from (graphics/ImageMesh.h).
    ImageMeshParams MeshParams() const;

    Ref<Sprite> sprite_;
    Ref<Sprite> overrideSprite_;
    ImageType type_ = ImageType::Simple;
    bool preserveAspect_ = false;
    bool fillCenter_ = true;
    FillMethod fillMethod_ = FillMethod::Radial360;
    float fillAmount_ = 1;
    bool fillClockwise_ = true;
    int fillOrigin_ = 0;
    float pixelsPerUnitMultiplier_ = 1;
};

} // namespace engine
