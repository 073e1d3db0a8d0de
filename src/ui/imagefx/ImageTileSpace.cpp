#include "ui/imagefx/ImageTileSpace.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/VertexHelper.h"

#include <algorithm>

namespace Zor {

void ImageTileSpace::DeclareFields(engine::SerializedFields::Declarer<ImageTileSpace>& f) {
    f.Field("_space", &ImageTileSpace::_space).Field("_vertical", &ImageTileSpace::_vertical);
}

void ImageTileSpace::Awake() {
    if (!_image) {
        _image = GetComponent<engine::Image>();
    }
    if (_image) {
        _image->SetType(engine::Image::ImageType::Tiled);
    }
}

void ImageTileSpace::ModifyMesh(engine::VertexHelper& vh) {
    const int n = vh.currentVertCount();
    const float total = _space * static_cast<float>(std::max(0, n - 1) / 4);
    const engine::RectTransform* rect = GetComponent<engine::RectTransform>();
    const engine::Vector2 pivot = rect ? rect->pivot() : engine::Vector2{0.5f, 0.5f};
    engine::UIVertex v;
    for (int i = 0; i < n; ++i) {
        const float offset = static_cast<float>(i / 4) * _space;
        vh.PopulateUIVertex(v, i);
        if (_vertical) {
            v.position.y += offset - total * pivot.y;
        } else {
            v.position.x += offset - total * pivot.x;
        }
        vh.SetUIVertex(v, i);
    }
}

} // namespace Zor
