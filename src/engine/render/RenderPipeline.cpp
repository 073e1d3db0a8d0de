#include "engine/render/RenderPipeline.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectStore.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraListener.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/RasterStats.h"
#include "engine/render/RasterTarget.h"
#include "engine/render/RendererDrawSource.h"
#include "engine/render/SortingLayer.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

namespace engine {

namespace {

struct Source {
    int id;
    DrawSource* source;
};

struct State {
    RendererDrawSource renderers;
    std::vector<Source> sources;
    int nextId = 1;
    Ref<RenderTexture> screen;
    // Whether the screen may hold anything but opaque black: set when it is made, handed out or
    // drawn into, so an idle frame does not refill a black screen.
    bool screenDirty = true;
    RenderPipeline::Stats stats;
};

State& S() {
    static State s;
    return s;
}

// The draw sources for one pass: the renderers first, then the added ones in order.
std::vector<DrawItem> Collect(const Camera* camera) {
    std::vector<DrawItem> items;
    S().renderers.Collect(camera, items);
    const std::vector<Source> sources = S().sources; // a source may remove itself
    for (const Source& s : sources) {
        s.source->Collect(camera, items);
    }
    return items;
}

void Sort(std::vector<DrawItem>& items, bool overlay) {
    const auto value = [](const DrawItem& i) {
        return SortingLayer::GetLayerValueFromID(i.sortingLayerID);
    };
    std::stable_sort(items.begin(), items.end(), [&](const DrawItem& a, const DrawItem& b) {
        if (overlay) {
            if (value(a) != value(b)) {
                return value(a) < value(b);
            }
            if (a.sortingOrder != b.sortingOrder) {
                return a.sortingOrder < b.sortingOrder;
            }
            return a.tieBreak < b.tieBreak;
        }
        const bool opaqueA = a.renderQueue <= 2500;
        const bool opaqueB = b.renderQueue <= 2500;
        if (opaqueA != opaqueB) {
            return opaqueA;
        }
        if (opaqueA) {
            if (a.renderQueue != b.renderQueue) {
                return a.renderQueue < b.renderQueue;
            }
            if (a.distance != b.distance) {
                return a.distance < b.distance;
            }
            return a.tieBreak < b.tieBreak;
        }
        if (value(a) != value(b)) {
            return value(a) < value(b);
        }
        if (a.sortingOrder != b.sortingOrder) {
            return a.sortingOrder < b.sortingOrder;
        }
        if (a.renderQueue != b.renderQueue) {
            return a.renderQueue < b.renderQueue;
        }
        if (a.distance != b.distance) {
            return a.distance > b.distance;
        }
        return a.tieBreak < b.tieBreak;
    });
}

std::vector<DrawItem> SortedItems(const Camera* camera) {
    std::vector<DrawItem> items = Collect(camera);
    Sort(items, camera == nullptr);
    return items;
}

void DrawItems(const std::vector<DrawItem>& items, RasterTarget& target, const Camera* camera) {
    for (const DrawItem& item : items) {
        if (!item.object || !item.draw) {
            continue;
        }
        try {
            item.draw(target, camera);
        } catch (...) {
            Log::CurrentException(fmt::format("{}.Draw", item.kind));
        }
        ++S().stats.items;
    }
}

// The behaviours on the camera's object that are also a T, in component order.
template <typename T> struct Hook {
    Ref<Behaviour> owner;
    T* hook;
};
template <typename T> std::vector<Hook<T>> HooksOf(const Camera& camera) {
    std::vector<Hook<T>> hooks;
    for (const auto& component : camera.gameObject()->components()) {
        auto* behaviour = Cast<Behaviour>(component.get());
        auto* hook = dynamic_cast<T*>(component.get());
        if (behaviour && hook && behaviour->isActiveAndEnabled()) {
            hooks.push_back({behaviour, hook});
        }
    }
    return hooks;
}

template <typename T, typename F> void Notify(const std::vector<Hook<T>>& hooks, const char* step, F&& call) {
    for (const Hook<T>& h : hooks) {
        Behaviour* b = h.owner.get();
        if (!b || !b->isActiveAndEnabled()) {
            continue;
        }
        try {
            call(*h.hook);
        } catch (...) {
            Log::CurrentException(fmt::format("{}.{}", b->Type().name, step));
        }
    }
}

RectInt Round(const Rect& r) {
    const int x0 = static_cast<int>(std::lround(r.xMin()));
    const int y0 = static_cast<int>(std::lround(r.yMin()));
    const int x1 = static_cast<int>(std::lround(r.xMax()));
    const int y1 = static_cast<int>(std::lround(r.yMax()));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

RectInt Within(const RectInt& r, const RenderTexture& texture) {
    const int x0 = std::clamp(r.xMin(), 0, texture.width());
    const int y0 = std::clamp(r.yMin(), 0, texture.height());
    const int x1 = std::clamp(r.xMax(), x0, texture.width());
    const int y1 = std::clamp(r.yMax(), y0, texture.height());
    return {x0, y0, x1 - x0, y1 - y0};
}

// `from` (viewport-sized, at its origin) into `region` of `to`, pixel for pixel.
void CopyInto(const RenderTexture& from, RenderTexture& to, const RectInt& region, bool intoRegion) {
    for (int y = 0; y < region.height; ++y) {
        for (int x = 0; x < region.width; ++x) {
            if (intoRegion) {
                to.SetPixel(region.x + x, region.y + y, from.GetPixel(x, y));
            } else {
                to.SetPixel(x, y, from.GetPixel(region.x + x, region.y + y));
            }
        }
    }
}

void Clear(RasterTarget& target, const Camera& camera) {
    switch (camera.clearFlags) {
    case CameraClearFlags::Skybox:
    case CameraClearFlags::SolidColor:
        target.Clear(true, camera.backgroundColor, true);
        break;
    case CameraClearFlags::Depth:
        target.Clear(false, camera.backgroundColor, true);
        break;
    case CameraClearFlags::Nothing:
        break;
    }
}

// The image-effect chain: each effect reads the image so far and writes the next one; the last
// writes the camera's target (through a viewport-sized texture when the viewport is only part of
// it). Every texture the chain takes goes back to the pool.
void RunEffects(const std::vector<Hook<ImageEffect>>& effects, RenderTexture* image, RenderTexture& target,
                const RectInt& viewport) {
    const bool wholeTarget = viewport.x == 0 && viewport.y == 0 && viewport.width == target.width() &&
                             viewport.height == target.height();
    RenderTexture* source = image;
    for (std::size_t i = 0; i < effects.size(); ++i) {
        const bool last = i + 1 == effects.size();
        RenderTexture* destination =
            last && wholeTarget
                ? &target
                : RenderTexture::GetTemporary(viewport.width, viewport.height, 0, image->format());
        // An effect disabled during the chain still takes its turn (the change counts next frame).
        if (Behaviour* owner = effects[i].owner.get()) {
            try {
                effects[i].hook->OnRenderImage(source, destination);
            } catch (...) {
                Log::CurrentException(fmt::format("{}.OnRenderImage", owner->Type().name));
            }
        } else {
            Graphics::Blit(source, destination);
        }
        RenderTexture::ReleaseTemporary(source);
        source = destination;
    }
    if (source != &target) {
        CopyInto(*source, target, viewport, true);
        RenderTexture::ReleaseTemporary(source);
    }
}

// Draws one camera; false when a pre-render listener destroyed it.
bool RenderCamera(Camera& camera, RenderTexture& screen) {
    const Ref<Camera> alive(&camera);
    const auto listeners = HooksOf<CameraListener>(camera);
    Notify(listeners, "OnPreRender", [](CameraListener& l) { l.OnPreRender(); });
    if (!alive) {
        return false;
    }
    RenderTexture* target = camera.targetTexture() ? camera.targetTexture() : &screen;
    const RectInt viewport = Within(Round(camera.pixelRect()), *target);
    const auto effects = HooksOf<ImageEffect>(camera);
    RenderTexture* image = nullptr;
    if (!effects.empty() && viewport.width > 0 && viewport.height > 0) {
        image = RenderTexture::GetTemporary(viewport.width, viewport.height, 24,
                                            camera.allowHDR ? RenderTextureFormat::DefaultHDR
                                                            : RenderTextureFormat::Default);
        if (camera.clearFlags == CameraClearFlags::Depth || camera.clearFlags == CameraClearFlags::Nothing) {
            CopyInto(*target, *image, viewport, false);
        }
    }
    RasterTarget raster = image ? RasterTarget(*image, {0, 0, viewport.width, viewport.height})
                                : RasterTarget(*target, viewport);
    Clear(raster, camera);
    DrawItems(SortedItems(&camera), raster, &camera);
    if (image) {
        RunEffects(effects, image, *target, viewport);
    }
    Notify(listeners, "OnPostRender", [](CameraListener& l) { l.OnPostRender(); });
    ++S().stats.cameras;
    return true;
}

std::vector<DrawOrderEntry> Entries(const std::vector<DrawItem>& items, const Camera* camera) {
    std::vector<DrawOrderEntry> entries;
    for (const DrawItem& item : items) {
        DrawOrderEntry e;
        e.object = item.object;
        e.kind = item.kind;
        e.camera = const_cast<Camera*>(camera);
        e.sortingLayerName = SortingLayer::IDToName(item.sortingLayerID);
        e.sortingLayerValue = SortingLayer::GetLayerValueFromID(item.sortingLayerID);
        e.sortingOrder = item.sortingOrder;
        e.renderQueue = item.renderQueue;
        e.distance = item.distance;
        entries.push_back(std::move(e));
    }
    return entries;
}

RenderTexture& Display() {
    Ref<RenderTexture>& screen = S().screen;
    const int w = std::max(0, Screen::width());
    const int h = std::max(0, Screen::height());
    if (screen && (screen->width() != w || screen->height() != h)) {
        Object::DestroyImmediate(screen.get());
    }
    if (!screen) {
        RenderTexture* made = ObjectStore::Create<RenderTexture>(w, h, 24, RenderTextureFormat::ARGBFloat);
        made->SetName("Screen");
        made->SetHideFlags(HideFlags::DontUnloadUnusedAsset);
        made->Fill(Color::black);
        screen = made;
        S().screenDirty = false;
    }
    return *screen;
}

} // namespace

RenderTexture* RenderPipeline::screen() {
    RenderTexture& display = Display();
    S().screenDirty = true; // the caller may write it
    return &display;
}

void RenderPipeline::RenderFrame() {
    State& state = S();
    state.stats = {};
    const std::int64_t trianglesBefore = detail::TrianglesRasterized();
    std::vector<Ref<Camera>> cameras;
    for (Camera* c : Camera::allCameras()) {
        cameras.emplace_back(c);
    }
    std::optional<std::vector<DrawItem>> overlayItems;
    if (cameras.empty() && !state.screen) {
        overlayItems = SortedItems(nullptr);
        if (overlayItems->empty()) {
            return; // nothing to draw: no screen texture is made for it
        }
    }
    RenderTexture& display = Display();
    if (state.screenDirty) {
        display.Fill(Color::black);
        state.screenDirty = false;
    }
    for (const Ref<Camera>& camera : cameras) {
        if (Camera* c = camera.get(); c && c->isActiveAndEnabled()) {
            state.screenDirty = true;
            if (RenderCamera(*c, display) && camera) {
                ++camera->renderCount_;
            }
        }
    }
    if (!overlayItems) {
        overlayItems = SortedItems(nullptr);
    }
    if (!overlayItems->empty()) {
        state.screenDirty = true;
        RasterTarget overlay(display, {0, 0, display.width(), display.height()});
        DrawItems(*overlayItems, overlay, nullptr);
    }
    state.stats.triangles = detail::TrianglesRasterized() - trianglesBefore;
}

std::vector<DrawOrderEntry> RenderPipeline::DrawOrder() {
    std::vector<DrawOrderEntry> order;
    for (Camera* camera : Camera::allCameras()) {
        std::vector<DrawOrderEntry> entries = Entries(SortedItems(camera), camera);
        order.insert(order.end(), entries.begin(), entries.end());
    }
    std::vector<DrawOrderEntry> overlay = Entries(SortedItems(nullptr), nullptr);
    order.insert(order.end(), overlay.begin(), overlay.end());
    return order;
}

int RenderPipeline::AddDrawSource(DrawSource* source) {
    State& state = S();
    const int id = state.nextId++;
    state.sources.push_back({id, source});
    return id;
}

void RenderPipeline::RemoveDrawSource(int id) {
    std::erase_if(S().sources, [id](const Source& s) { return s.id == id; });
}

const RenderPipeline::Stats& RenderPipeline::lastFrame() {
    return S().stats;
}

void RenderPipeline::Reset() {
    State& state = S();
    state.sources.clear();
    state.stats = {};
    if (RenderTexture* screen = state.screen.get()) {
        Object::DestroyImmediate(screen);
    }
    state.screen.reset();
}

} // namespace engine
