#include "ui/imagefx/ImageSloping.h"

#include "engine/ui/graphics/VertexHelper.h"

#include <cmath>
#include <numbers>

namespace Zor {

void ImageSloping::DeclareFields(engine::SerializedFields::Declarer<ImageSloping>& f) {
    f.Field("_slopeAngle", &ImageSloping::_slopeAngle);
}

void ImageSloping::ModifyMesh(engine::VertexHelper& vh) {
    const float slope = std::tan(_slopeAngle * std::numbers::pi_v<float> / 180.0f);
    engine::UIVertex v;
    for (int i = 0; i < vh.currentVertCount(); ++i) {
        vh.PopulateUIVertex(v, i);
        v.position.x += v.position.y * slope;
        vh.SetUIVertex(v, i);
    }
}

} // namespace Zor
