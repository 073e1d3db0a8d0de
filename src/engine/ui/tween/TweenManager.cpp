#include "engine/ui/tween/TweenManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/tween/TweenState.h"

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

namespace {

using detail::TweenState;

struct Tweens {
    std::vector<std::shared_ptr<TweenState>> list; // creation order
    Ease defaultEase = Ease::OutQuad;
};

Tweens& T() {
    static Tweens t;
    return t;
}

template <typename V> V Lerp(const V& a, const V& b, float e) {
    return a + (b - a) * e;
}

// A tween of `target` from `start` to `end` written through `set`.
template <typename V, typename Set>
Tweener Make(Object* target, bool hasTarget, const V& start, const V& end, float duration, Set set) {
    if (hasTarget && !target) {
        return {};
    }
    auto state = std::make_shared<TweenState>();
    state->target = target;
    state->hasTarget = hasTarget;
    state->duration = duration > 0 && std::isfinite(duration) ? duration : 0.0f; // NaN ends at once
    state->createdFrame = Time::frameCount();
    state->apply = [start, end, set](float e) {
        set(Lerp(start, end, e));
    };
    state->finish = [end, set] {
        set(end);
    };
    T().list.push_back(state);
    return Tweener(std::move(state));
}

void Run(TweenState& tween, float dt) {
    if (tween.delay > 0) {
        if (dt <= tween.delay) {
            tween.delay -= dt;
            return;
        }
        dt -= tween.delay;
        tween.delay = 0;
    }
    tween.elapsed += dt;
    if (tween.elapsed + 1e-5f >= tween.duration) {
        detail::StopTween(tween, true);
        return;
    }
    const Ease ease = tween.ease == Ease::Unset ? T().defaultEase : tween.ease;
    tween.apply(EvaluateEase(ease, tween.elapsed / tween.duration, tween.overshoot));
}

// Stops every active tween that `match` picks, in creation order; returns how many.
template <typename Match> int StopWhere(bool complete, Match match) {
    const auto snapshot = T().list;
    int stopped = 0;
    for (const auto& tween : snapshot) {
        if (tween->active && match(*tween)) {
            detail::StopTween(*tween, complete);
            ++stopped;
        }
    }
    std::erase_if(T().list, [](const auto& t) { return !t->active; });
    return stopped;
}

} // namespace

void detail::StopTween(TweenState& tween, bool complete) {
    if (!tween.active) {
        return;
    }
    tween.active = false;
    // What the tween captured (targets' setters, a script's callback) goes with it, whoever still
    // holds a handle.
    auto finish = std::move(tween.finish);
    auto callback = std::move(tween.onComplete);
    tween.apply = nullptr;
    if (!complete) {
        tween.killed = true;
        return;
    }
    tween.complete = true;
    if (tween.targetGone()) {
        return;
    }
    if (finish) {
        finish();
    }
    if (callback) {
        try {
            callback();
        } catch (...) {
            Log::CurrentException("Tweener.OnComplete");
        }
    }
}

Tweener TweenManager::ScaleTo(Transform* t, float endUniform, float duration) {
    return ScaleTo(t, Vector3{endUniform, endUniform, endUniform}, duration);
}

Tweener TweenManager::ScaleTo(Transform* t, const Vector3& end, float duration) {
    if (!t) {
        return {};
    }
    return Make(t, true, t->localScale(), end, duration, [ref = Ref<Transform>(t)](const Vector3& v) {
        if (Transform* x = ref.get()) {
            x->SetLocalScale(v);
        }
    });
}

Tweener TweenManager::MoveTo(Transform* t, const Vector3& endWorld, float duration) {
    if (!t) {
        return {};
    }
    return Make(t, true, t->position(), endWorld, duration, [ref = Ref<Transform>(t)](const Vector3& v) {
        if (Transform* x = ref.get()) {
            x->SetPosition(v);
        }
    });
}

Tweener TweenManager::LocalMoveTo(Transform* t, const Vector3& endLocal, float duration) {
    if (!t) {
        return {};
    }
    return Make(t, true, t->localPosition(), endLocal, duration, [ref = Ref<Transform>(t)](const Vector3& v) {
        if (Transform* x = ref.get()) {
            x->SetLocalPosition(v);
        }
    });
}

Tweener TweenManager::AnchorPosTo(RectTransform* r, const Vector2& end, float duration) {
    if (!r) {
        return {};
    }
    return Make(r, true, r->anchoredPosition(), end, duration,
                [ref = Ref<RectTransform>(r)](const Vector2& v) {
                    if (RectTransform* x = ref.get()) {
                        x->SetAnchoredPosition(v);
                    }
                });
}

Tweener TweenManager::FadeTo(CanvasGroup* g, float endAlpha, float duration) {
    if (!g) {
        return {};
    }
    return Make(g, true, g->alpha, endAlpha, duration, [ref = Ref<CanvasGroup>(g)](float a) {
        if (CanvasGroup* x = ref.get()) {
            x->alpha = a;
        }
    });
}

Tweener TweenManager::FadeTo(Graphic* g, float endAlpha, float duration) {
    if (!g) {
        return {};
    }
    return Make(g, true, g->color().a, endAlpha, duration, [ref = Ref<Graphic>(g)](float a) {
        if (Graphic* x = ref.get()) {
            Color c = x->color();
            c.a = a;
            x->SetColor(c);
        }
    });
}

Tweener TweenManager::ColorTo(Graphic* g, const Color& end, float duration) {
    if (!g) {
        return {};
    }
    return Make(g, true, g->color(), end, duration, [ref = Ref<Graphic>(g)](const Color& c) {
        if (Graphic* x = ref.get()) {
            x->SetColor(c);
        }
    });
}

Tweener TweenManager::FloatTo(Object* target, std::function<float()> get, std::function<void(float)> set,
                              float end, float duration) {
    if (!get || !set) {
        return {};
    }
    return Make(target, target != nullptr, get(), end, duration, std::move(set));
}

int TweenManager::Kill(const Object* target, bool complete) {
    if (!target) {
        return 0;
    }
    return StopWhere(complete, [target](const TweenState& t) { return t.target.get() == target; });
}

int TweenManager::KillAll(bool complete) {
    return StopWhere(complete, [](const TweenState&) { return true; });
}

int TweenManager::ActiveCount(const Object* target) {
    int count = 0;
    for (const auto& t : T().list) {
        if (t->active && !t->targetGone() && (!target || t->target.get() == target)) {
            ++count;
        }
    }
    return count;
}

Ease TweenManager::defaultEase() {
    return T().defaultEase;
}

void TweenManager::SetDefaultEase(Ease e) {
    T().defaultEase = e == Ease::Unset ? Ease::OutQuad : e;
}

void TweenManager::Advance() {
    const std::int64_t frame = Time::frameCount();
    const auto snapshot = T().list; // tweens made during this pass start next frame
    for (const auto& tween : snapshot) {
        if (!tween->active || tween->createdFrame == frame) {
            continue;
        }
        if (tween->targetGone()) {
            detail::StopTween(*tween, false);
            continue;
        }
        try {
            Run(*tween, tween->ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime());
        } catch (...) {
            Log::CurrentException("Tweener.Advance");
            detail::StopTween(*tween, false);
        }
    }
    std::erase_if(T().list, [](const auto& t) { return !t->active; });
}

void TweenManager::Reset() {
    const auto list = std::move(T().list);
    T().list.clear();
    for (const auto& tween : list) {
        detail::StopTween(*tween, false);
    }
    T().defaultEase = Ease::OutQuad;
}

} // namespace engine
