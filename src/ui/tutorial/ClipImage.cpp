#include "ui/tutorial/ClipImage.h"

#include "engine/core/ObjectStore.h"

engine::Material* ClipImage::OwnMaterial() {
    engine::Material* assigned = assignedMaterial();
    if (!assigned || assigned != _ownMaterial.get()) {
        engine::Material* source = material();
        if (!source) {
            return nullptr;
        }
        _ownMaterial = engine::ObjectStore::Create<engine::Material>(*source);
        SetMaterial(_ownMaterial.get());
    }
    return _ownMaterial.get();
}

void ClipImage::Awake() {
    Image::Awake();
    OwnMaterial();
}

void ClipImage::SetClipUV(const engine::Vector2& center, const engine::Vector2& size) {
    _Center = center;
    _Size = size;
    if (engine::Material* m = OwnMaterial()) {
        m->SetFloat("_CenterX", center.x);
        m->SetFloat("_CenterY", center.y);
        m->SetFloat("_ClipWidth", size.x);
        m->SetFloat("_ClipHeight", size.y);
    }
}

bool ClipImage::IsInClipRect(const engine::Vector2& uvPos) const {
    const engine::Vector2 half{_Size.x / 2.0f, _Size.y / 2.0f};
    return uvPos.x >= _Center.x - half.x && uvPos.x <= _Center.x + half.x && uvPos.y >= _Center.y - half.y &&
           uvPos.y <= _Center.y + half.y;
}

void ClipImage::DeclareFields(engine::SerializedFields::Declarer<ClipImage>& f) {
    f.Field("_Center", &ClipImage::_Center).Field("_Size", &ClipImage::_Size);
}
