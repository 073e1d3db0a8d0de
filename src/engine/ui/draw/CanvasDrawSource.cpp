#include "engine/ui/draw/CanvasDrawSource.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/ClipSpace.h"
#include "engine/render/RasterTarget.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/ScenePreOrder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/Mask.h"
#include "engine/ui/graphics/MaskableGraphic.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace engine {

namespace {

bool Drawable(const Behaviour* b) {
    return b && b->isActiveAndEnabled() && !b->destroyPending();
}

bool InMask(const GameObject& object, const Camera& camera) {
    const int layer = object.layer();
    return layer >= 0 && layer < 32 && (camera.cullingMask & (1u << static_cast<unsigned>(layer))) != 0;
}

// A canvas drawn as an item of its own: a root, or a nested canvas that overrides sorting.
bool IsItem(const Canvas& canvas) {
    return Drawable(&canvas) && (canvas.isRootCanvas() || canvas.overrideSorting);
}

// An enabled canvas on `object` that is an item of its own (its subtree is not drawn inline).
bool StartsOwnItem(const GameObject& object) {
    for (const auto& c : object.components()) {
        if (auto* canvas = Cast<Canvas>(c.get()); canvas && Drawable(canvas) && canvas->overrideSorting) {
            return true;
        }
    }
    return false;
}

// One step of a canvas item's draw: a graphic, or the end of a stencil mask's subtree.
struct Step {
    Graphic* graphic;
    bool popMask;
};

MaskableGraphic* MaskingGraphic(Graphic* g) {
    auto* m = Cast<MaskableGraphic>(g);
    return m && m->isMaskingGraphic() ? m : nullptr;
}

void Walk(Transform* t, bool itemRoot, std::vector<Step>& steps) {
    GameObject* object = t->gameObject();
    if (!object->activeInHierarchy() || object->destroyPending() || (!itemRoot && StartsOwnItem(*object))) {
        return;
    }
    std::vector<Graphic*> masks;
    for (const auto& c : object->components()) {
        auto* g = Cast<Graphic>(c.get());
        if (Drawable(g)) {
            steps.push_back({g, false});
            if (MaskingGraphic(g)) {
                masks.push_back(g);
            }
        }
    }
    for (int i = 0; i < t->childCount(); ++i) {
        Walk(t->GetChild(i), false, steps);
    }
    for (auto it = masks.rbegin(); it != masks.rend(); ++it) {
        steps.push_back({*it, true});
    }
}

std::vector<Step> Steps(const Canvas& canvas) {
    std::vector<Step> steps;
    if (Drawable(&canvas)) {
        Walk(canvas.transform(), true, steps);
    }
    return steps;
}

// Where a canvas item's vertices go: straight to screen pixels (overlay), or through a camera.
struct Projection {
    std::optional<Matrix4x4> viewProjection; // none: world units are screen pixels
    RectInt viewport;

    Vector4 Clip(const Vector3& world) const {
        if (!viewProjection) {
            return {world.x, world.y, 0, 1};
        }
        return *viewProjection * Vector4(world, 1.0f);
    }
    // A clip-space point to target pixels (only for points in front of the camera).
    Vector2 Pixel(const Vector4& clip) const {
        if (!viewProjection) {
            return {clip.x, clip.y};
        }
        const float iw = clip.w != 0 ? 1.0f / clip.w : 1.0f;
        return {static_cast<float>(viewport.x) +
                    (clip.x * iw + 1.0f) * 0.5f * static_cast<float>(viewport.width),
                static_cast<float>(viewport.y) +
                    (clip.y * iw + 1.0f) * 0.5f * static_cast<float>(viewport.height)};
    }
};

// The pixels whose centres lie inside the clip rectangle's bounding box on the target.
std::optional<RectInt> Scissor(const MaskableGraphic& g, const Projection& projection) {
    if (!g.maskable() || !g.validClip()) {
        return std::nullopt;
    }
    const Canvas* canvas = g.canvas();
    const Rect& r = g.clipRect();
    const Matrix4x4 toWorld = canvas ? canvas->transform()->localToWorldMatrix() : Matrix4x4::identity;
    float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    for (const Vector3& corner : {Vector3{r.xMin(), r.yMin(), 0}, Vector3{r.xMin(), r.yMax(), 0},
                                  Vector3{r.xMax(), r.yMax(), 0}, Vector3{r.xMax(), r.yMin(), 0}}) {
        const Vector4 clip = projection.Clip(toWorld.MultiplyPoint3x4(corner));
        if (projection.viewProjection && clip.w <= 0) {
            return RectInt{0, 0, 0, 0}; // the clip area reaches behind the camera: draw nothing of it
        }
        const Vector2 p = projection.Pixel(clip);
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    const auto edge = [](float v) {
        return static_cast<int>(std::ceil(std::clamp(v - 0.5f, -1.0e8f, 1.0e8f)));
    };
    const int ix0 = edge(x0), iy0 = edge(y0);
    return RectInt{ix0, iy0, std::max(0, edge(x1) - ix0), std::max(0, edge(y1) - iy0)};
}

void Rasterize(const Graphic& g, const Projection& projection, RasterTarget& target,
               const RasterState& state) {
    const VertexHelper& mesh = g.builtMesh();
    const Matrix4x4 toWorld = g.transform()->localToWorldMatrix();
    std::vector<ClipVertex> clip;
    clip.reserve(mesh.vertices().size());
    for (const UIVertex& v : mesh.vertices()) {
        clip.push_back({projection.Clip(toWorld.MultiplyPoint3x4(v.position)), Color(v.color), v.uv0, v.uv1,
                        v.uv2, v.uv3});
    }
    std::vector<RasterVertex> pixels;
    std::vector<int> indices;
    if (projection.viewProjection) {
        ClipSpace::Project(clip, mesh.indices(), target.viewport(), pixels, indices);
    } else {
        pixels.reserve(clip.size());
        for (const ClipVertex& v : clip) {
            pixels.push_back({v.clip, v.color, v.uv0, v.uv1, v.uv2, v.uv3});
        }
        indices.assign(mesh.indices().begin(), mesh.indices().end());
    }
    Rasterizer::DrawTriangles(target, pixels, indices, state);
}

} // namespace

std::vector<Graphic*> CanvasDrawSource::DrawList(const Canvas* canvas) {
    std::vector<Graphic*> list;
    if (!canvas) {
        return list;
    }
    for (const Step& s : Steps(*canvas)) {
        if (!s.popMask) {
            list.push_back(s.graphic);
        }
    }
    return list;
}

void CanvasDrawSource::Collect(const Camera* camera, std::vector<DrawItem>& out) {
    Vector3 eye, forward;
    if (camera) {
        eye = camera->transform()->position();
        forward = camera->transform()->forward();
    }
    VisitActiveScene([&](GameObject& object, std::uint64_t index) {
        for (const auto& c : object.components()) {
            auto* canvas = Cast<Canvas>(c.get());
            if (!canvas || !IsItem(*canvas)) {
                continue;
            }
            const Canvas* root = canvas->rootCanvas();
            const RenderMode mode = root ? root->effectiveRenderMode() : RenderMode::ScreenSpaceOverlay;
            DrawItem item;
            if (mode == RenderMode::ScreenSpaceOverlay) {
                if (camera) {
                    continue;
                }
            } else if (!camera || !InMask(object, *camera) ||
                       (mode == RenderMode::ScreenSpaceCamera && root->worldCamera() != camera)) {
                continue;
            } else {
                item.distance = mode == RenderMode::ScreenSpaceCamera
                                    ? root->planeDistance
                                    : Vector3::Dot(canvas->transform()->position() - eye, forward);
            }
            item.object = canvas;
            item.kind = "Canvas";
            item.sortingLayerID = canvas->sortingLayerID();
            item.sortingOrder = canvas->sortingOrder;
            item.renderQueue = 3000;
            item.tieBreak = index;
            item.draw = [this, ref = Ref<Canvas>(canvas),
                         world = mode == RenderMode::WorldSpace](RasterTarget& target, const Camera* cam) {
                if (Canvas* c = ref.get()) {
                    DrawCanvas(*c, target, cam, world);
                }
            };
            out.push_back(std::move(item));
        }
    });
}

void CanvasDrawSource::BeginFrameIfNew() {
    const std::int64_t frame = Time::frameCount();
    if (frame == frame_) {
        return;
    }
    frame_ = frame;
    nextRenderOrder_ = 0;
    for (const Ref<Canvas>& c : drawnCanvases_) {
        if (Canvas* canvas = c.get()) {
            canvas->renderOrder_ = -1;
        }
    }
    for (const Ref<Graphic>& g : drawnGraphics_) {
        if (Graphic* graphic = g.get()) {
            graphic->depth_ = -1;
        }
    }
    drawnCanvases_.clear();
    drawnGraphics_.clear();
}

void CanvasDrawSource::EndFrame() {
    BeginFrameIfNew();
}

void CanvasDrawSource::DrawCanvas(Canvas& canvas, RasterTarget& target, const Camera* camera, bool world) {
    BeginFrameIfNew();
    const int order = nextRenderOrder_++;
    canvas.renderOrder_ = order;
    drawnCanvases_.emplace_back(&canvas);
    Projection projection;
    projection.viewport = target.viewport();
    if (camera) {
        projection.viewProjection = ClipSpace::ViewProjection(*camera);
    }
    int depth = 0;
    for (const Step& step : Steps(canvas)) {
        Graphic& g = *step.graphic;
        auto* maskable = Cast<MaskableGraphic>(&g);
        if (!step.popMask) {
            g.depth_ = depth++;
            drawnGraphics_.emplace_back(&g);
            if (Canvas* inline_ = g.canvas(); inline_ && inline_ != &canvas) {
                inline_->renderOrder_ = order;
                drawnCanvases_.emplace_back(inline_);
            }
        }
        const float alpha = CanvasGroup::EffectiveAlpha(g.transform());
        if (g.culled() || g.builtMesh().indices().empty() || !(alpha > 0)) {
            continue;
        }
        RasterState state;
        state.material = g.materialForRendering();
        state.mainTexture = g.mainTexture();
        const Color& tint = g.rendererColor();
        state.tint = {tint.r, tint.g, tint.b, tint.a * alpha};
        state.depthTest = world;
        const bool masked = maskable && maskable->maskable();
        if (maskable) {
            state.scissor = Scissor(*maskable, projection);
        }
        const int stencilDepth = masked ? maskable->stencilDepth() : 0;
        const auto level = static_cast<std::uint8_t>(std::clamp(stencilDepth, 0, 254));
        if (step.popMask) {
            state.stencil = StencilMode::Decrement;
            state.stencilRef = static_cast<std::uint8_t>(level + 1);
            Rasterize(g, projection, target, state);
            continue;
        }
        if (maskable && maskable->isMaskingGraphic()) {
            state.stencil = StencilMode::Increment;
            state.stencilRef = static_cast<std::uint8_t>(level + 1);
            Rasterize(g, projection, target, state);
            const Mask* mask = g.GetComponent<Mask>();
            if (mask && !mask->showMaskGraphic()) {
                continue;
            }
            state.stencil = StencilMode::TestEqual; // its colour, where it now masks
        } else if (level > 0) {
            state.stencil = StencilMode::TestEqual;
            state.stencilRef = level;
        }
        Rasterize(g, projection, target, state);
    }
}

} // namespace engine
