#pragma once
// The meshes of Image, as functions of the image's settings (docs/ui.md, "Graphics and masks",
// prints the rules with examples). Quads are added with AddUIVertexQuad, vertices bottom left, top
// left, top right, bottom right.
//
// Filled radial fills measure the fill angle in the quad's normalised square (a half fill of a
// Radial90 quad ends at its opposite corner, whatever the rect's aspect). A Radial90 quad keeps its
// four vertices; those past the fill angle move onto the cut: up to 45 degrees the far corner moves
// to the cut point on the start-side edge and the end corner onto the pivot (a triangle), beyond
// it the end corner moves to the cut point on the end-side edge. Clockwise fills start at the
// pivot's next corner in the order bottom left, top left, top right, bottom right; counter-clockwise
// ones at the previous. Radial180 is two such quads (the halves, split through the origin edge's
// centre), Radial360 four (the quadrants around the centre), each filled in turn; quads with
// nothing to fill are left out.
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/ui/Image.h"
#include "engine/ui/graphics/VertexHelper.h"

#include <optional>
#include <string>

namespace engine {

struct ImageMeshParams {
    Rect rect;                 // local, pixel adjusted
    Vector2 pivot{0.5f, 0.5f}; // of the rect (preserveAspect keeps it in place)
    Color color = Color::white;
    Image::ImageType type = Image::ImageType::Simple;
    bool preserveAspect = false;
    bool fillCenter = true;
    Image::FillMethod fillMethod = Image::FillMethod::Radial360;
    float fillAmount = 1;
    bool fillClockwise = true;
    int fillOrigin = 0;
    float pixelsPerUnit = 1; // sprite pixels per local unit
    float pixelsPerUnitMultiplier = 1;
    bool hasSprite = false;      // without one: white, uv 0..1
    Vector2 spriteSize;          // pixels
    Vector4 border;              // pixels: left, bottom, right, top
    Vector4 outerUV{0, 0, 1, 1}; // uMin, vMin, uMax, vMax
    Vector4 innerUV{0, 0, 1, 1}; // the same inside the border
    std::string name;            // the image's object, for the tile-count warning
};

class ImageMesh {
public:
    // Above this many tiles the tiles grow (one warning per rebuild).
    static constexpr int kMaxTiles = 16250;

    // Clears `vh` and fills it with the image's mesh.
    static void Build(const ImageMeshParams& p, VertexHelper& vh);
    // The point of the sprite (pixels from its rect's lower left) that `local` shows; nothing when
    // the image does not draw there (outside its rect, or beside the shrunk rect of preserveAspect).
    static std::optional<Vector2> SpritePixelAt(const ImageMeshParams& p, const Vector2& local);
};

} // namespace engine
