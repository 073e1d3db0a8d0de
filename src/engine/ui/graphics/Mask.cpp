#include "engine/ui/graphics/Mask.h"

#include "engine/core/GameObject.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/MaskableGraphic.h"

namespace engine {

namespace {
// The graphics at and below the mask draw with another stencil state now.
void RemaskSubtree(const GameObject& go) {
    std::vector<Ref<MaskableGraphic>> graphics;
    for (MaskableGraphic* g : go.GetComponentsInChildren<MaskableGraphic>()) {
        graphics.emplace_back(g);
    }
    for (const auto& ref : graphics) {
        if (MaskableGraphic* g = ref.get()) {
            g->RecalculateMasking();
        }
    }
    if (Graphic* own = go.GetComponent<Graphic>()) {
        own->SetMaterialDirty();
    }
}
} // namespace

void Mask::SetShowMaskGraphic(bool on) {
    if (showMaskGraphic_ == on) {
        return;
    }
    showMaskGraphic_ = on;
    if (Graphic* g = graphic()) {
        g->SetMaterialDirty();
    }
}

Graphic* Mask::graphic() const {
    return GetComponent<Graphic>();
}

bool Mask::MaskEnabled() const {
    return !destroyPending() && isActiveAndEnabled() && graphic() != nullptr;
}

Material* Mask::GetModifiedMaterial(Material* baseMaterial) {
    return baseMaterial;
}

void Mask::OnEnable() {
    RemaskSubtree(*gameObject());
}

void Mask::OnDisable() {
    RemaskSubtree(*gameObject());
}

} // namespace engine
