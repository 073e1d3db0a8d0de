#include "engine/ui/Canvas.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/SortingLayer.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

std::vector<Ref<Canvas>>& Enabled() {
    static std::vector<Ref<Canvas>> canvases;
    return canvases;
}

// The first active, enabled canvas among the components of `t`'s object.
Canvas* CanvasOn(const Transform* t) {
    for (const auto& c : t->gameObject()->components()) {
        if (auto* canvas = Cast<Canvas>(c.get()); canvas && canvas->isActiveAndEnabled()) {
            return canvas;
        }
    }
    return nullptr;
}

// Writes a world placement through the parent's inverse, each part only when it changed (a write
// marks the whole subtree as moved).
void PlaceInWorld(Transform& t, const Vector3& position, const Quaternion& rotation, float scale) {
    if (t.rotation() != rotation) {
        t.SetRotation(rotation);
    }
    const Vector3 parentScale = t.parent() ? t.parent()->lossyScale() : Vector3::one;
    auto divide = [](float n, float d) {
        return d == 0.0f ? 0.0f : n / d;
    };
    const Vector3 local{divide(scale, parentScale.x), divide(scale, parentScale.y),
                        divide(scale, parentScale.z)};
    if (t.localScale() != local) {
        t.SetLocalScale(local);
    }
    if (t.position() != position) {
        t.SetPosition(position);
    }
}

} // namespace

std::string Canvas::sortingLayerName() const {
    return SortingLayer::IDToName(sortingLayerID_);
}
void Canvas::SetSortingLayerName(std::string_view name) {
    sortingLayerID_ = SortingLayer::NameToID(name);
}

bool Canvas::isRootCanvas() const {
    for (const Transform* t = transform()->parent(); t; t = t->parent()) {
        if (CanvasOn(t)) {
            return false;
        }
    }
    return true;
}

Canvas* Canvas::rootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    for (const Transform* t = transform()->parent(); t; t = t->parent()) {
        if (Canvas* above = CanvasOn(t)) {
            root = above;
        }
    }
    return root;
}

Camera* Canvas::eventCamera() const {
    const Canvas* root = rootCanvas();
    switch (root->renderMode) {
    case RenderMode::ScreenSpaceOverlay:
        return nullptr;
    case RenderMode::ScreenSpaceCamera:
        return root->worldCamera();
    case RenderMode::WorldSpace:
        return root->worldCamera() ? root->worldCamera() : Camera::main();
    }
    return nullptr;
}

RenderMode Canvas::effectiveRenderMode() const {
    const Canvas* root = rootCanvas();
    if (root->renderMode == RenderMode::ScreenSpaceCamera && !root->worldCamera()) {
        return RenderMode::ScreenSpaceOverlay;
    }
    return root->renderMode;
}

Rect Canvas::pixelRect() const {
    if (effectiveRenderMode() == RenderMode::ScreenSpaceCamera) {
        return rootCanvas()->worldCamera()->pixelRect();
    }
    return {0.0f, 0.0f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

Canvas* Canvas::NearestCanvas(const Transform* t) {
    for (; t; t = t->parent()) {
        if (Canvas* canvas = CanvasOn(t)) {
            return canvas;
        }
    }
    return nullptr;
}

void Canvas::ForceUpdateCanvases() {
    CanvasUpdateRegistry::PerformUpdate();
}

std::vector<Canvas*> Canvas::EnabledCanvases() {
    auto& enabled = Enabled();
    std::erase_if(enabled, [](const Ref<Canvas>& c) { return !c; });
    std::vector<Canvas*> canvases;
    canvases.reserve(enabled.size());
    for (const auto& c : enabled) {
        canvases.push_back(c.get());
    }
    return canvases;
}

void Canvas::DriveTransform() {
    const RenderMode mode = effectiveRenderMode();
    if (mode == RenderMode::WorldSpace) {
        return;
    }
    // A scale factor that is not a positive number drives as 1.
    const float s = scaleFactor > 0.0f && std::isfinite(scaleFactor) ? scaleFactor : 1.0f;
    const Camera* camera = mode == RenderMode::ScreenSpaceCamera ? worldCamera() : nullptr;
    const float width =
        camera ? static_cast<float>(camera->pixelWidth()) : static_cast<float>(Screen::width());
    const float height =
        camera ? static_cast<float>(camera->pixelHeight()) : static_cast<float>(Screen::height());
    if (auto* rect = Cast<RectTransform>(transform())) {
        const Vector2 centre{0.5f, 0.5f};
        if (rect->anchorMin() != centre) {
            rect->SetAnchorMin(centre);
        }
        if (rect->anchorMax() != centre) {
            rect->SetAnchorMax(centre);
        }
        if (rect->pivot() != centre) {
            rect->SetPivot(centre);
        }
        if (const Vector2 size{width / s, height / s}; rect->sizeDelta() != size) {
            rect->SetSizeDelta(size);
        }
    }
    if (!camera) {
        PlaceInWorld(*transform(), {width / 2.0f, height / 2.0f, 0.0f}, Quaternion::identity, s);
        return;
    }
    const Transform* eye = camera->transform();
    const float pixels = std::max(1.0f, height);
    const float unitsPerPixel =
        camera->orthographic
            ? 2.0f * camera->orthographicSize / pixels
            : 2.0f * planeDistance * std::tan(camera->fieldOfView * Mathf::Deg2Rad * 0.5f) / pixels;
    PlaceInWorld(*transform(), eye->position() + eye->forward() * planeDistance, eye->rotation(),
                 unitsPerPixel * s);
}

void Canvas::OnEnable() {
    Enabled().emplace_back(this);
    gameObject()->BroadcastToSubtree(&Behaviour::OnCanvasHierarchyChanged);
}

void Canvas::OnDisable() {
    auto& enabled = Enabled();
    std::erase_if(enabled, [this](const Ref<Canvas>& c) { return !c || c.get() == this; });
    gameObject()->BroadcastToSubtree(&Behaviour::OnCanvasHierarchyChanged);
}

void Canvas::OnDestroy() {
    // Nothing more: a canvas is disabled before it is destroyed, and that told its subtree.
}

} // namespace engine
