#include "bindings/Callbacks.h"
#include "bindings/Wrap.h"
#include "bindings/engine/ToolkitWraps.h"
#include "engine/ui/tween/Tweener.h"

#include <memory>

namespace Zor {

using engine::Ease;
using engine::Tweener;
using Wrap::Class;

namespace {

// A script's completion callback while its tween may still call it: the script function is held
// until the tween has completed or was killed (the manager drops the callback then).
class HeldCompletion {
public:
    explicit HeldCompletion(Callbacks::TweenCallback callback) : callback_(std::move(callback)) {}
    ~HeldCompletion() { script::ReleaseBridgedFunctions(callback_.Erased().get()); }
    HeldCompletion(const HeldCompletion&) = delete;
    HeldCompletion& operator=(const HeldCompletion&) = delete;
    void operator()() const { callback_(); }

private:
    Callbacks::TweenCallback callback_;
};

// Chained calls give a new handle to the same tween.
std::shared_ptr<Tweener> Same(const Tweener& t) {
    return std::make_shared<Tweener>(t);
}
std::shared_ptr<Tweener> SetEase(Tweener& t, Ease ease) {
    return Same(t.SetEase(ease));
}
std::shared_ptr<Tweener> SetEaseOvershoot(Tweener& t, Ease ease, float overshoot) {
    return Same(t.SetEase(ease, overshoot));
}
std::shared_ptr<Tweener> SetDelay(Tweener& t, float seconds) {
    return Same(t.SetDelay(seconds));
}
std::shared_ptr<Tweener> SetUpdate(Tweener& t, bool ignoreTimeScale) {
    return Same(t.SetUpdate(ignoreTimeScale));
}
std::shared_ptr<Tweener> OnComplete(Tweener& t, Callbacks::TweenCallback callback) {
    if (!callback) {
        return Same(t.OnComplete(nullptr));
    }
    auto held = std::make_shared<HeldCompletion>(std::move(callback));
    return Same(t.OnComplete([held] { (*held)(); }));
}
void Kill(Tweener& t) {
    t.Kill(false);
}
void KillCompleting(Tweener& t, bool complete) {
    t.Kill(complete);
}
void Complete(Tweener& t) {
    t.Complete();
}
bool IsActive(Tweener& t) {
    return t.IsActive();
}
bool IsComplete(Tweener& t) {
    return t.IsComplete();
}

} // namespace

void Tween_TweenerWrap::Register(script::Registrar& r) {
    Class<Tweener>(r, "Tweener")
        .Overloads<&SetEase, &SetEaseOvershoot>("SetEase")
        .Method<&SetDelay>("SetDelay")
        .Method<&SetUpdate>("SetUpdate")
        .Method<&OnComplete>("OnComplete")
        .Overloads<&Kill, &KillCompleting>("Kill")
        .Method<&Complete>("Complete")
        .Method<&IsActive>("IsActive")
        .Method<&IsComplete>("IsComplete");
}

} // namespace Zor
