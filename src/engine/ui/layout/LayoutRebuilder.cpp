#include "engine/ui/layout/LayoutRebuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/ILayoutController.h"
#include "engine/ui/layout/ILayoutElement.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

namespace {

struct Pooled {
    std::shared_ptr<detail::ObjectLife> life; // the root's
    std::unique_ptr<LayoutRebuilder> rebuilder;
};

struct RebuilderState {
    // One rebuilder per layout root ever queued, kept while the root lives (the registry holds
    // the rebuilder's address while it is queued).
    std::unordered_map<const detail::ObjectLife*, Pooled> pool;
    std::vector<Ref<RectTransform>> layingOut; // roots whose Layout stage runs now, innermost last
};

RebuilderState& L() {
    static RebuilderState s;
    return s;
}

// The active, enabled components of `t`'s object that are an I, in component order.
template <typename I> std::vector<std::pair<Ref<Behaviour>, I*>> Active(const Transform* t) {
    std::vector<std::pair<Ref<Behaviour>, I*>> out;
    for (const auto& c : t->gameObject()->components()) {
        auto* b = Cast<Behaviour>(c.get());
        if (auto* i = dynamic_cast<I*>(c.get()); i && b && b->isActiveAndEnabled()) {
            out.emplace_back(b, i);
        }
    }
    return out;
}

template <typename I> bool HasActive(const Transform* t) {
    for (const auto& c : t->gameObject()->components()) {
        auto* b = Cast<Behaviour>(c.get());
        if (b && b->isActiveAndEnabled() && dynamic_cast<I*>(c.get())) {
            return true;
        }
    }
    return false;
}

std::vector<Ref<RectTransform>> ChildRects(const RectTransform* rect) {
    std::vector<Ref<RectTransform>> children;
    for (int i = 0; i < rect->childCount(); ++i) {
        if (auto* child = Cast<RectTransform>(rect->GetChild(i))) {
            children.emplace_back(child);
        }
    }
    return children;
}

template <typename F> void Guarded(const Ref<Behaviour>& who, const char* step, F&& f) {
    if (!who || !who->isActiveAndEnabled()) {
        return;
    }
    try {
        f();
    } catch (...) {
        Log::CurrentException(fmt::format("{}.{}", who->Type().name, step));
    }
}

} // namespace

RectTransform* LayoutRebuilder::LayoutRootOf(RectTransform* rect) {
    if (!rect || !rect->gameObject() || rect->destroyPending()) {
        return nullptr;
    }
    RectTransform* root = rect;
    for (auto* parent = Cast<RectTransform>(root->parent()); parent && HasActive<ILayoutGroup>(parent);
         parent = Cast<RectTransform>(parent->parent())) {
        root = parent;
    }
    if (root == rect && !HasActive<ILayoutController>(rect)) {
        return nullptr;
    }
    return root;
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
    RectTransform* root = LayoutRootOf(rect);
    if (!root || !root->gameObject()->activeInHierarchy()) {
        return;
    }
    auto& pool = L().pool;
    auto it = pool.find(root->Life().get());
    if (it == pool.end()) {
        std::erase_if(pool, [](const auto& kv) { return !kv.second.life->object; });
        it = pool.emplace(root->Life().get(), Pooled{root->Life(), std::make_unique<LayoutRebuilder>(root)})
                 .first;
    }
    CanvasUpdateRegistry::RegisterForLayoutRebuild(it->second.rebuilder.get());
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rect) {
    if (!rect) {
        return;
    }
    LayoutRebuilder(rect).Rebuild(CanvasUpdate::Layout);
}

void LayoutRebuilder::Reset() {
    L() = RebuilderState{};
}

LayoutRebuilder::LayoutRebuilder(RectTransform* root) : root_(root) {}

Transform* LayoutRebuilder::elementTransform() const {
    return root_.get();
}

Object* LayoutRebuilder::elementObject() {
    return root_.get();
}

bool LayoutRebuilder::LaysOut(const RectTransform* rect) {
    const auto& layingOut = L().layingOut;
    if (layingOut.empty()) {
        return false;
    }
    const RectTransform* root = LayoutRootOf(const_cast<RectTransform*>(rect));
    for (const auto& r : layingOut) {
        if (r.get() == root) {
            return true;
        }
    }
    return false;
}

void LayoutRebuilder::Rebuild(CanvasUpdate stage) {
    RectTransform* root = root_.get();
    if (stage != CanvasUpdate::Layout || !root || !root->gameObject()->activeInHierarchy()) {
        return;
    }
    auto& layingOut = L().layingOut;
    layingOut.emplace_back(root);
    struct Pop {
        ~Pop() {
            auto& l = L().layingOut;
            if (!l.empty()) {
                l.pop_back();
            }
        }
    } pop;
    CalculateInputs(root, true);
    Control(root, true);
    CalculateInputs(root, false);
    Control(root, false);
}

void LayoutRebuilder::CalculateInputs(RectTransform* rect, bool horizontal) {
    if (!rect || !rect->gameObject()->activeInHierarchy()) {
        return;
    }
    const auto elements = Active<ILayoutElement>(rect);
    if (elements.empty() && !HasActive<ILayoutGroup>(rect)) {
        return;
    }
    for (const auto& child : ChildRects(rect)) {
        CalculateInputs(child.get(), horizontal);
    }
    for (const auto& [who, element] : elements) {
        if (horizontal) {
            Guarded(who, "CalculateLayoutInputHorizontal",
                    [e = element] { e->CalculateLayoutInputHorizontal(); });
        } else {
            Guarded(who, "CalculateLayoutInputVertical",
                    [e = element] { e->CalculateLayoutInputVertical(); });
        }
    }
}

void LayoutRebuilder::Control(RectTransform* rect, bool horizontal) {
    if (!rect || !rect->gameObject()->activeInHierarchy()) {
        return;
    }
    const auto controllers = Active<ILayoutController>(rect);
    if (controllers.empty()) {
        return;
    }
    // Those that size their own rect first, then those that place the children in it.
    for (bool self : {true, false}) {
        for (const auto& [who, controller] : controllers) {
            if ((dynamic_cast<ILayoutSelfController*>(controller) != nullptr) != self) {
                continue;
            }
            if (horizontal) {
                Guarded(who, "SetLayoutHorizontal", [c = controller] { c->SetLayoutHorizontal(); });
            } else {
                Guarded(who, "SetLayoutVertical", [c = controller] { c->SetLayoutVertical(); });
            }
        }
    }
    for (const auto& child : ChildRects(rect)) {
        Control(child.get(), horizontal);
    }
}

} // namespace engine
