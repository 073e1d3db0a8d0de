#pragma once
// Shears its graphic's mesh about the local x axis: every vertex's x becomes
// x + y x tan(_slopeAngle degrees). Applied whether or not the component is enabled.
#include "engine/core/SerializedFields.h"
#include "engine/ui/graphics/BaseMeshEffect.h"

namespace Zor {

class ImageSloping final : public engine::BaseMeshEffect {
    ZOR_OBJECT(ImageSloping, engine::BaseMeshEffect, "Zor.ImageSloping")
public:
    void ModifyMesh(engine::VertexHelper& vh) override;

    static void DeclareFields(engine::SerializedFields::Declarer<ImageSloping>& f);

    float _slopeAngle = 5.0f;
};

} // namespace Zor
