#pragma once
// Pushes the tiles of a tiled image apart: quad k (vertices 4k .. 4k + 3) moves by k x _space,
// horizontally or (_vertical) vertically, and the added length D = _space x (number of quads - 1)
// is shared out by the rectangle's pivot (with pivot 0.5 half on each side). Vertices past the
// last whole quad move with the quad they would belong to. Applied whether or not the component
// is enabled. At creation the image is switched to tiled.
#include "engine/core/SerializedFields.h"
#include "engine/ui/Image.h"
#include "engine/ui/graphics/BaseMeshEffect.h"

namespace Zor {

class ImageTileSpace final : public engine::BaseMeshEffect {
    ZOR_OBJECT(ImageTileSpace, engine::BaseMeshEffect, "Zor.ImageTileSpace")
public:
    void Awake() override;
    void ModifyMesh(engine::VertexHelper& vh) override;

    static void DeclareFields(engine::SerializedFields::Declarer<ImageTileSpace>& f);

    engine::Ref<engine::Image> _image;
    float _space = 0;
    bool _vertical = false;
};

} // namespace Zor
