#include "engine/ui/graphics/Graphic.h"

#include "engine/core/Transform.h"

namespace engine {

void Graphic::SetColor(const Color& c) {
    color_ = c;
}

Material* Graphic::defaultMaterial() const {
    return nullptr;
}

void Graphic::SetMaterial(Material* m) {
    material_ = m;
}

Material* Graphic::materialForRendering() const {
    return materialForRendering_.get();
}

Texture* Graphic::mainTexture() const {
    return nullptr;
}

void Graphic::SetAllDirty() {}
void Graphic::SetLayoutDirty() {}
void Graphic::SetVerticesDirty() {}
void Graphic::SetMaterialDirty() {}
void Graphic::Rebuild(CanvasUpdate /*stage*/) {}

Transform* Graphic::elementTransform() const {
    return transform();
}

bool Graphic::IsRaycastLocationValid(const Vector2& /*screenPoint*/, const Camera* /*eventCamera*/) const {
    return true;
}

bool Graphic::Raycast(const Vector2& /*screenPoint*/, const Camera* /*eventCamera*/) const {
    return false;
}

void Graphic::Awake() {}
void Graphic::OnEnable() {}
void Graphic::OnDisable() {}
void Graphic::OnDestroy() {}
void Graphic::OnRectTransformDimensionsChange() {}
void Graphic::OnTransformParentChanged() {}
void Graphic::OnCanvasHierarchyChanged() {}
void Graphic::OnPopulateMesh(VertexHelper& /*vh*/) {}
void Graphic::UpdateGeometry() {}
void Graphic::UpdateMaterial() {}

} // namespace engine
