#pragma once
// Tweens of transforms, rects, canvas groups and graphics, advanced once per frame in the Tweens
// phase (Advance).
//
// 1. A tween reads its start value when made and plays at once: made in frame N, it first
//    advances in frame N + 1's Tweens phase, by that frame's delta (scaled, or unscaled with
//    SetUpdate(true)); a delay consumes time first.
// 2. Each advance: elapsed += dt; t = min(1, elapsed / duration) (duration <= 0: t = 1); value =
//    lerp(start, end, EvaluateEase(ease, t)) written through the target's setter. It completes when
//    elapsed + 1e-5 >= duration: the end value is written exactly, then the completion callback
//    runs, then the tween is gone. (0.3 s at 0.1 s frames completes in the third advance.)
// 3. Tweens advance in creation order; tweens made inside a callback start next frame; killing
//    inside a callback is safe (its own tween too).
// 4. Kill(target, false) stops every tween on the target without writing or calling anything;
//    Kill(target, true) writes each end value and runs each callback, in creation order.
// 5. A tween whose target is gone (or destroy-pending) is dropped silently at its next advance.
// Ease::Unset means defaultEase() (OutQuad unless set).
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/tween/Ease.h"
#include "engine/ui/tween/Tweener.h"

#include <functional>

namespace engine {

class CanvasGroup;
class Graphic;
class Object;
class RectTransform;
class Transform;

class TweenManager {
public:
    // Local scale.
    static Tweener ScaleTo(Transform* t, float endUniform, float duration);
    static Tweener ScaleTo(Transform* t, const Vector3& end, float duration);
    static Tweener MoveTo(Transform* t, const Vector3& endWorld, float duration);
    static Tweener LocalMoveTo(Transform* t, const Vector3& endLocal, float duration);
    static Tweener AnchorPosTo(RectTransform* r, const Vector2& end, float duration);
    static Tweener FadeTo(CanvasGroup* g, float endAlpha, float duration);
    // The graphic's colour alpha, through SetColor.
    static Tweener FadeTo(Graphic* g, float endAlpha, float duration);
    static Tweener ColorTo(Graphic* g, const Color& end, float duration);
    // Any float of `target` (the tween lives while target does).
    static Tweener FloatTo(Object* target, std::function<float()> get, std::function<void(float)> set,
                           float end, float duration);
    // Every tween on the target; returns how many.
    static int Kill(const Object* target, bool complete = false);
    static int KillAll(bool complete = false);
    // Live tweens (of that target; null: all).
    static int ActiveCount(const Object* target = nullptr);
    static Ease defaultEase();
    static void SetDefaultEase(Ease e);
    // The Tweens-phase hook.
    static void Advance();
    // No tweens (none completed), the default ease back to OutQuad.
    static void Reset();
};

} // namespace engine
