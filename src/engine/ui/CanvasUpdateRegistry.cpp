#include "engine/ui/CanvasUpdateRegistry.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Font.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/graphics/ClipperRegistry.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/layout/CanvasScaler.h"
#include "engine/ui/text/Text.h"

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

namespace {

struct Entry {
    std::shared_ptr<detail::ObjectLife> life; // of the element's object
    ICanvasElement* element = nullptr;        // null once unregistered

    Object* object() const { return element && life ? life->object : nullptr; }
    bool live() const {
        Object* o = object();
        return o && !o->destroyPending();
    }
};

// The elements marked for the coming pass, in the order they were marked, each once.
struct Queue {
    std::vector<Entry> entries;
    std::unordered_map<const ICanvasElement*, std::size_t> index;

    bool Add(ICanvasElement* element) {
        Object* object = element->elementObject();
        if (!object || object->destroyPending()) {
            return false;
        }
        if (auto it = index.find(element); it != index.end()) {
            Entry& queued = entries[it->second];
            if (queued.live() && queued.life == object->Life()) {
                return false;
            }
            queued.element = nullptr; // an element gone since, whose address is in use again
        }
        index[element] = entries.size();
        entries.push_back({object->Life(), element});
        return true;
    }
    void Remove(const ICanvasElement* element) {
        if (auto it = index.find(element); it != index.end()) {
            entries[it->second].element = nullptr;
            index.erase(it);
        }
    }
    std::vector<Entry> Take() {
        index.clear();
        return std::exchange(entries, {});
    }
};

struct RegistryState {
    Queue layout;
    Queue graphics;
    std::vector<Entry> pass; // the pass running now
    std::vector<Entry> done; // the graphics rebuilt by this update, told when it is complete
    bool rebuildingLayout = false;
    bool rebuildingGraphics = false;
    bool updating = false;
    CanvasUpdateRegistry::Stats stats;
};

RegistryState& R() {
    static RegistryState s;
    return s;
}

// Runs one step of an element, logging an exception that escapes it ("<Class>.<step>").
template <typename F> void Guarded(const Entry& e, const char* step, F&& f) {
    try {
        f();
    } catch (...) {
        Object* o = e.object();
        Log::CurrentException(fmt::format("{}.{}", o ? o->Type().name : "CanvasElement", step));
    }
}

int Depth(const Transform* t) {
    int depth = 0;
    for (; t && t->parent(); t = t->parent()) {
        ++depth;
    }
    return depth;
}

// Root canvases in hierarchy pre-order: by their root object's creation, then sibling indices.
std::vector<int> HierarchyKey(const Transform* t) {
    std::vector<int> key;
    for (; t->parent(); t = t->parent()) {
        key.push_back(t->GetSiblingIndex());
    }
    key.push_back(t->GetInstanceID());
    std::reverse(key.begin(), key.end());
    return key;
}

void TellScaleFactorChanged(Canvas& root) {
    std::vector<Ref<Graphic>> graphics;
    for (Graphic* g : root.gameObject()->GetComponentsInChildren<Graphic>()) {
        if (g->isActiveAndEnabled()) {
            graphics.emplace_back(g);
        }
    }
    for (const auto& ref : graphics) {
        if (Graphic* g = ref.get(); g && g->isActiveAndEnabled()) {
            try {
                g->OnCanvasScaleFactorChanged();
            } catch (...) {
                Log::CurrentException(fmt::format("{}.OnCanvasScaleFactorChanged", g->Type().name));
            }
        }
    }
}

// Step 2: parents first, every stage over the whole queue before the next.
void RebuildLayout() {
    RegistryState& s = R();
    s.rebuildingLayout = true;
    s.pass = s.layout.Take();
    std::vector<std::pair<int, std::size_t>> order;
    for (std::size_t i = 0; i < s.pass.size(); ++i) {
        if (s.pass[i].live()) {
            order.emplace_back(Depth(s.pass[i].element->elementTransform()), i);
        }
    }
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Entry> sorted;
    sorted.reserve(order.size());
    for (const auto& [depth, i] : order) {
        sorted.push_back(s.pass[i]);
    }
    s.pass = std::move(sorted);
    for (CanvasUpdate stage : {CanvasUpdate::Prelayout, CanvasUpdate::Layout, CanvasUpdate::PostLayout}) {
        for (std::size_t i = 0; i < s.pass.size(); ++i) {
            if (const Entry e = s.pass[i]; e.live()) {
                Guarded(e, "Rebuild", [&] { e.element->Rebuild(stage); });
            }
        }
    }
    for (std::size_t i = 0; i < s.pass.size(); ++i) {
        if (const Entry e = s.pass[i]; e.live()) {
            ++s.stats.layoutRebuilds;
            Guarded(e, "LayoutComplete", [&] { e.element->LayoutComplete(); });
        }
    }
    s.pass.clear();
    s.rebuildingLayout = false;
}

// Step 4. A font whose texture was rebuilt during the pass changed the UVs of every text that
// uses it: those texts (marked by the font's notice) are rebuilt in this same pass, each element
// at most twice in one update.
void RebuildGraphics() {
    RegistryState& s = R();
    s.rebuildingGraphics = true;
    s.pass = s.graphics.Take();
    std::unordered_map<const ICanvasElement*, int> rebuilt;
    std::vector<std::pair<Ref<Font>, int>> fonts; // each font met, with its rebuild count then
    auto rebuild = [&](const Entry& e) {
        if (auto* text = Cast<Text>(e.object())) {
            if (Font* font = text->font();
                font && std::none_of(fonts.begin(), fonts.end(),
                                     [&](const auto& f) { return f.first.get() == font; })) {
                fonts.emplace_back(font, font->textureRebuildCount());
            }
        }
        Guarded(e, "Rebuild", [&] {
            e.element->Rebuild(CanvasUpdate::PreRender);
            e.element->Rebuild(CanvasUpdate::LatePreRender);
        });
        ++s.stats.graphicRebuilds;
        ++rebuilt[e.element];
        s.done.push_back(e);
    };
    for (std::size_t i = 0; i < s.pass.size(); ++i) {
        if (const Entry e = s.pass[i]; e.live()) {
            rebuild(e);
        }
    }
    for (;;) {
        std::vector<const Font*> changed;
        for (auto& [font, count] : fonts) {
            if (font && font->textureRebuildCount() != count) {
                count = font->textureRebuildCount();
                changed.push_back(font.get());
            }
        }
        if (changed.empty()) {
            break;
        }
        std::vector<Entry> again;
        for (const Entry& e : s.graphics.entries) {
            auto* text = Cast<Text>(e.object());
            if (e.live() && text &&
                std::find(changed.begin(), changed.end(), text->font()) != changed.end() &&
                rebuilt[e.element] < 2) {
                again.push_back(e);
            }
        }
        if (again.empty()) {
            break;
        }
        for (const Entry& e : again) {
            s.graphics.Remove(e.element);
        }
        s.pass = again;
        for (std::size_t i = 0; i < s.pass.size(); ++i) {
            if (const Entry e = s.pass[i]; e.live()) {
                rebuild(e);
            }
        }
    }
    s.pass.clear();
    for (std::size_t i = 0; i < s.done.size(); ++i) {
        if (const Entry e = s.done[i]; e.live()) {
            Guarded(e, "GraphicUpdateComplete", [&] { e.element->GraphicUpdateComplete(); });
        }
    }
    s.done.clear();
    s.rebuildingGraphics = false;
}

} // namespace

// Step 1: scalers, driven transforms, scale-factor changes.
void CanvasUpdateRegistry::UpdateCanvases() {
    std::vector<std::pair<std::vector<int>, Ref<Canvas>>> roots;
    std::vector<Ref<Canvas>> nested;
    for (Canvas* canvas : Canvas::EnabledCanvases()) {
        if (!canvas->isActiveAndEnabled()) {
            continue;
        }
        if (canvas->isRootCanvas()) {
            roots.emplace_back(HierarchyKey(canvas->transform()), canvas);
        } else {
            nested.emplace_back(canvas);
        }
    }
    std::stable_sort(roots.begin(), roots.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [key, ref] : roots) {
        Canvas* canvas = ref.get();
        if (!canvas || !canvas->isActiveAndEnabled()) {
            continue;
        }
        for (CanvasScaler* scaler : canvas->gameObject()->GetComponents<CanvasScaler>()) {
            if (scaler->isActiveAndEnabled()) {
                scaler->Handle();
            }
        }
        canvas->DriveTransform();
        if (ref && canvas->scaleFactor != canvas->updatedScaleFactor_) {
            canvas->updatedScaleFactor_ = canvas->scaleFactor;
            TellScaleFactorChanged(*canvas);
        }
    }
    // A nested canvas draws at its root's scale.
    for (const auto& ref : nested) {
        if (Canvas* canvas = ref.get(); canvas && canvas->isActiveAndEnabled()) {
            canvas->scaleFactor = canvas->updatedScaleFactor_ = canvas->rootCanvas()->scaleFactor;
        }
    }
}

bool CanvasUpdateRegistry::RegisterForLayoutRebuild(ICanvasElement* element) {
    return element && R().layout.Add(element);
}

bool CanvasUpdateRegistry::RegisterForGraphicRebuild(ICanvasElement* element) {
    return element && R().graphics.Add(element);
}

void CanvasUpdateRegistry::Unregister(ICanvasElement* element) {
    RegistryState& s = R();
    s.layout.Remove(element);
    s.graphics.Remove(element);
    for (auto* list : {&s.pass, &s.done}) {
        for (Entry& e : *list) {
            if (e.element == element) {
                e.element = nullptr;
            }
        }
    }
}

bool CanvasUpdateRegistry::IsRebuildingLayout() {
    return R().rebuildingLayout;
}

bool CanvasUpdateRegistry::IsRebuildingGraphics() {
    return R().rebuildingGraphics;
}

void CanvasUpdateRegistry::PerformUpdate() {
    RegistryState& s = R();
    if (s.updating) {
        return; // asked for from inside the update: it is under way
    }
    // Whatever escapes, the next update runs from a clean state.
    struct Done {
        ~Done() {
            RegistryState& s = R();
            s.pass.clear();
            s.done.clear();
            s.updating = s.rebuildingLayout = s.rebuildingGraphics = false;
        }
    } done;
    s.updating = true;
    ++s.stats.updates;
    UpdateCanvases();
    RebuildLayout();
    ClipperRegistry::Cull();
    RebuildGraphics();
}

const CanvasUpdateRegistry::Stats& CanvasUpdateRegistry::stats() {
    return R().stats;
}

void CanvasUpdateRegistry::ResetStats() {
    R().stats = {};
}

void CanvasUpdateRegistry::Reset() {
    R() = RegistryState{};
}

} // namespace engine
