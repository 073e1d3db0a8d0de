#include "engine/ui/events/GraphicRaycaster.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderPipeline.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/draw/CanvasDrawSource.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/layout/RectTransformUtility.h"

#include <cmath>

namespace engine {

namespace {

bool Drawn(const Canvas* c) {
    return c && !c->destroyPending() && c->isActiveAndEnabled();
}

// The canvas that draws `c` as an item of its own: c when it is a root or override-sorted, else
// the nearest such canvas above.
Canvas* ItemCanvasOf(Canvas* c) {
    for (Transform* t = c ? c->transform() : nullptr; t; t = t->parent()) {
        for (Canvas* candidate : t->gameObject()->GetComponents<Canvas>()) {
            if (!Drawn(candidate)) {
                continue;
            }
            if (candidate->overrideSorting || candidate->isRootCanvas()) {
                return candidate;
            }
        }
    }
    return nullptr;
}

// The raycaster a graphic answers to: the first active, enabled one on its nearest canvas or a
// canvas above.
const GraphicRaycaster* OwnerOf(const Graphic* g) {
    for (Transform* t = g->transform(); t; t = t->parent()) {
        GameObject* go = t->gameObject();
        if (!go->GetComponent<Canvas>()) {
            continue;
        }
        for (GraphicRaycaster* r : go->GetComponents<GraphicRaycaster>()) {
            if (!r->destroyPending() && r->isActiveAndEnabled()) {
                return r;
            }
        }
    }
    return nullptr;
}

// The rank of `canvas` in the frame's draw order (later is in front); -1 when it is not drawn.
int DrawRankOf(const Canvas* canvas, const std::vector<DrawOrderEntry>& order) {
    int rank = -1;
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (order[i].object.get() == canvas) {
            rank = static_cast<int>(i);
        }
    }
    return rank;
}

} // namespace

Canvas* GraphicRaycaster::canvas() const {
    return GetComponent<Canvas>();
}

const Camera* GraphicRaycaster::eventCamera() const {
    Canvas* c = canvas();
    return c ? c->eventCamera() : nullptr;
}

void GraphicRaycaster::Raycast(const PointerEventData& e, std::vector<RaycastResult>& out) {
    Canvas* own = canvas();
    Canvas* item = ItemCanvasOf(own);
    if (!item) {
        return;
    }
    const Camera* camera = eventCamera();
    const Rect area =
        camera ? camera->pixelRect()
               : Rect(0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    if (!area.Contains(e.position)) {
        return;
    }
    // The items: its canvas's own, and the override-sorted canvases below it.
    std::vector<Canvas*> items{item};
    for (Canvas* nested : own->gameObject()->GetComponentsInChildren<Canvas>()) {
        if (nested != item && Drawn(nested) && nested->overrideSorting) {
            items.push_back(nested);
        }
    }
    const std::vector<DrawOrderEntry> order = RenderPipeline::DrawOrder();
    const Ray ray = RectTransformUtility::ScreenPointToRay(camera, e.position);
    for (Canvas* c : items) {
        const int rank = DrawRankOf(c, order);
        const std::vector<Graphic*> list = CanvasDrawSource::DrawList(c);
        for (std::size_t i = 0; i < list.size(); ++i) {
            Graphic* g = list[i];
            if (!g || g->destroyPending() || !g->isActiveAndEnabled() || !g->raycastTarget() || g->culled() ||
                OwnerOf(g) != this) {
                continue;
            }
            if (!RectTransformUtility::RectangleContainsScreenPoint(g->rectTransform(), e.position, camera) ||
                !g->Raycast(e.position, camera)) {
                continue;
            }
            const Vector3 forward = g->transform()->forward();
            const Vector3 viewForward = camera ? camera->transform()->forward() : Vector3::forward;
            if (ignoreReversedGraphics && Vector3::Dot(forward, viewForward) <= 0) {
                continue;
            }
            float distance = 0;
            Vector3 hitPoint{e.position.x, e.position.y, g->transform()->position().z};
            if (camera) {
                const float facing = Vector3::Dot(forward, ray.direction());
                if (std::abs(facing) < 1e-6f) {
                    continue; // edge on
                }
                distance = Vector3::Dot(forward, g->transform()->position() - ray.origin()) / facing;
                if (distance < 0) {
                    continue; // behind the camera
                }
                hitPoint = ray.GetPoint(distance);
            }
            RaycastResult r;
            r.gameObject = g->gameObject();
            r.module = this;
            r.distance = distance;
            r.depth = g->depth() >= 0 ? g->depth() : static_cast<int>(i);
            r.sortingLayer = c->sortingLayerID();
            r.sortingOrder = c->sortingOrder;
            r.worldPosition = hitPoint;
            r.worldNormal = -forward;
            r.screenPosition = e.position;
            r.drawRank = rank;
            out.push_back(std::move(r));
        }
    }
}

} // namespace engine
