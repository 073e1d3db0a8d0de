#include "engine/ui/graphics/Graphic.h"

#include "engine/assets/BuiltinTextures.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectStore.h"
#include "engine/core/Transform.h"
#include "engine/render/Shader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/IMaterialModifier.h"
#include "engine/ui/graphics/IMeshModifier.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "engine/ui/layout/RectTransformUtility.h"

#include <utility>
#include <vector>

namespace engine {

Material* Graphic::defaultGraphicMaterial() {
    static Ref<Material> material;
    if (!material) {
        auto* made = ObjectStore::Create<Material>(Shader::Find("UI/Default"));
        made->SetName("Default UI Material");
        made->SetHideFlags(HideFlags::DontUnloadUnusedAsset);
        material = made;
    } else if (!material->shader()) {
        // The shader table was reset under a material that outlived it.
        material->SetShader(Shader::Find("UI/Default"));
    }
    return material.get();
}

void Graphic::SetColor(const Color& c) {
    if (color_ == c) {
        return;
    }
    color_ = c;
    SetVerticesDirty();
}

Material* Graphic::defaultMaterial() const {
    return defaultGraphicMaterial();
}

Material* Graphic::material() const {
    Material* assigned = material_.get();
    return assigned ? assigned : defaultMaterial();
}

void Graphic::SetMaterial(Material* m) {
    if (material_.get() == m) {
        return;
    }
    material_ = m;
    SetMaterialDirty();
}

Material* Graphic::materialForRendering() const {
    if (Material* stored = materialForRendering_.get()) {
        return stored;
    }
    return material();
}

Texture* Graphic::mainTexture() const {
    return BuiltinTextures::white();
}

RectTransform* Graphic::rectTransform() const {
    return Cast<RectTransform>(transform());
}

Canvas* Graphic::canvas() const {
    Canvas* cached = canvas_.get();
    if (!cached || cached->destroyPending() || !cached->isActiveAndEnabled()) {
        cached = Canvas::NearestCanvas(transform());
        canvas_ = cached;
    }
    return cached;
}

void Graphic::SetAllDirty() {
    SetLayoutDirty();
    SetVerticesDirty();
    SetMaterialDirty();
}

void Graphic::SetLayoutDirty() {
    if (!isActiveAndEnabled()) {
        return;
    }
    if (RectTransform* rect = rectTransform()) {
        LayoutRebuilder::MarkLayoutForRebuild(rect);
    }
}

void Graphic::SetVerticesDirty() {
    verticesDirty_ = true;
    if (isActiveAndEnabled() && canvas()) {
        CanvasUpdateRegistry::RegisterForGraphicRebuild(this);
    }
}

void Graphic::SetMaterialDirty() {
    materialDirty_ = true;
    if (isActiveAndEnabled() && canvas()) {
        CanvasUpdateRegistry::RegisterForGraphicRebuild(this);
    }
}

void Graphic::Rebuild(CanvasUpdate stage) {
    if (stage != CanvasUpdate::PreRender || destroyPending() || !canvas()) {
        return;
    }
    // The marks are cleared first: a mark made while rebuilding (a modifier's) stays for the next
    // canvas update.
    if (verticesDirty_) {
        verticesDirty_ = false;
        UpdateGeometry();
    }
    if (materialDirty_) {
        materialDirty_ = false;
        UpdateMaterial();
    }
}

Transform* Graphic::elementTransform() const {
    return transform();
}

Rect Graphic::GetPixelAdjustedRect() const {
    const RectTransform* rect = rectTransform();
    if (!rect) {
        return Rect::zero;
    }
    const Canvas* c = canvas();
    if (!c || !c->rootCanvas()->pixelPerfect || c->effectiveRenderMode() == RenderMode::WorldSpace) {
        return rect->rect();
    }
    return RectTransformUtility::PixelAdjustRect(rect, c);
}

Vector2 Graphic::PixelAdjustPoint(const Vector2& p) const {
    const Canvas* c = canvas();
    if (!c || !c->rootCanvas()->pixelPerfect || c->effectiveRenderMode() == RenderMode::WorldSpace) {
        return p;
    }
    return RectTransformUtility::PixelAdjustPoint(p, transform(), c);
}

bool Graphic::IsRaycastLocationValid(const Vector2& /*screenPoint*/, const Camera* /*eventCamera*/) const {
    return true;
}

bool Graphic::Raycast(const Vector2& screenPoint, const Camera* eventCamera) const {
    bool groupsEnded = false;
    for (const Transform* t = transform(); t; t = t->parent()) {
        bool lastObject = false;
        bool endGroups = false;
        for (const auto& component : t->gameObject()->components()) {
            const auto* behaviour = dynamic_cast<const Behaviour*>(component.get());
            if (!behaviour || behaviour->destroyPending() || !behaviour->isActiveAndEnabled()) {
                continue;
            }
            if (const auto* c = Cast<Canvas>(component.get()); c && c->overrideSorting) {
                lastObject = true;
            }
            // Other graphics on the way up are not filters of this one's hits.
            if (behaviour != this && Cast<Graphic>(component.get())) {
                continue;
            }
            const auto* filter = dynamic_cast<const ICanvasRaycastFilter*>(component.get());
            if (!filter) {
                continue;
            }
            if (const auto* group = Cast<CanvasGroup>(component.get())) {
                if (groupsEnded) {
                    continue;
                }
                endGroups = endGroups || group->ignoreParentGroups;
            }
            if (!filter->IsRaycastLocationValid(screenPoint, eventCamera)) {
                return false;
            }
        }
        groupsEnded = groupsEnded || endGroups;
        if (lastObject) {
            break;
        }
    }
    return true;
}

void Graphic::Awake() {
    canvas_.reset();
}

void Graphic::OnEnable() {
    canvas_.reset();
    SetAllDirty();
}

void Graphic::OnDisable() {
    CanvasUpdateRegistry::Unregister(this);
    // The layout around it no longer counts it.
    if (RectTransform* rect = rectTransform()) {
        LayoutRebuilder::MarkLayoutForRebuild(rect);
    }
}

void Graphic::OnDestroy() {
    CanvasUpdateRegistry::Unregister(this);
}

void Graphic::OnRectTransformDimensionsChange() {
    SetVerticesDirty();
    // A size the layout step set needs no second layout.
    if (!CanvasUpdateRegistry::IsRebuildingLayout()) {
        SetLayoutDirty();
    }
}

void Graphic::OnTransformParentChanged() {
    canvas_.reset();
    SetAllDirty();
}

void Graphic::OnCanvasHierarchyChanged() {
    canvas_.reset();
    SetAllDirty();
}

void Graphic::OnPopulateMesh(VertexHelper& vh) {
    const Rect r = GetPixelAdjustedRect();
    const Color32 c = color_;
    vh.Clear();
    vh.AddVert({r.xMin(), r.yMin(), 0}, c, {0, 0, 0, 0});
    vh.AddVert({r.xMin(), r.yMax(), 0}, c, {0, 1, 0, 0});
    vh.AddVert({r.xMax(), r.yMax(), 0}, c, {1, 1, 0, 0});
    vh.AddVert({r.xMax(), r.yMin(), 0}, c, {1, 0, 0, 0});
    vh.AddTriangle(0, 1, 2);
    vh.AddTriangle(2, 3, 0);
}

void Graphic::UpdateGeometry() {
    mesh_.Clear();
    OnPopulateMesh(mesh_);
    // A snapshot first: a modifier that adds or destroys components changes the next rebuild.
    std::vector<std::pair<Ref<Component>, IMeshModifier*>> modifiers;
    for (const auto& component : gameObject()->components()) {
        if (auto* modifier = dynamic_cast<IMeshModifier*>(component.get())) {
            modifiers.emplace_back(component.get(), modifier);
        }
    }
    for (const auto& [owner, modifier] : modifiers) {
        Component* alive = owner.get();
        if (!alive || alive->destroyPending()) {
            continue;
        }
        try {
            modifier->ModifyMesh(mesh_);
        } catch (...) {
            Log::CurrentException(fmt::format("{}.ModifyMesh", alive->Type().name));
        }
    }
    ++rebuildCount_;
}

void Graphic::UpdateMaterial() {
    Material* current = material();
    std::vector<std::pair<Ref<Component>, IMaterialModifier*>> modifiers;
    for (const auto& component : gameObject()->components()) {
        if (auto* modifier = dynamic_cast<IMaterialModifier*>(component.get())) {
            modifiers.emplace_back(component.get(), modifier);
        }
    }
    for (const auto& [owner, modifier] : modifiers) {
        const auto* behaviour = dynamic_cast<const Behaviour*>(owner.get());
        if (!behaviour || behaviour->destroyPending() || !behaviour->isActiveAndEnabled()) {
            continue;
        }
        try {
            current = modifier->GetModifiedMaterial(current);
        } catch (...) {
            Log::CurrentException(fmt::format("{}.GetModifiedMaterial", behaviour->Type().name));
        }
    }
    materialForRendering_ = current;
}

} // namespace engine
