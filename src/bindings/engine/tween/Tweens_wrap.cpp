#include "bindings/Wrap.h"
#include "bindings/engine/ToolkitWraps.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/tween/TweenManager.h"

#include <memory>

namespace Zor {

using namespace engine;
using Wrap::Class;

namespace {

std::shared_ptr<Tweener> Handle(Tweener t) {
    return std::make_shared<Tweener>(std::move(t));
}
std::shared_ptr<Tweener> ScaleToUniform(Transform* t, float end, float duration) {
    return Handle(TweenManager::ScaleTo(t, end, duration));
}
std::shared_ptr<Tweener> ScaleToVector(Transform* t, const Vector3& end, float duration) {
    return Handle(TweenManager::ScaleTo(t, end, duration));
}
std::shared_ptr<Tweener> MoveTo(Transform* t, const Vector3& end, float duration) {
    return Handle(TweenManager::MoveTo(t, end, duration));
}
std::shared_ptr<Tweener> LocalMoveTo(Transform* t, const Vector3& end, float duration) {
    return Handle(TweenManager::LocalMoveTo(t, end, duration));
}
std::shared_ptr<Tweener> AnchorPosTo(RectTransform* r, const Vector2& end, float duration) {
    return Handle(TweenManager::AnchorPosTo(r, end, duration));
}
std::shared_ptr<Tweener> FadeGroup(CanvasGroup* g, float alpha, float duration) {
    return Handle(TweenManager::FadeTo(g, alpha, duration));
}
std::shared_ptr<Tweener> FadeGraphic(Graphic* g, float alpha, float duration) {
    return Handle(TweenManager::FadeTo(g, alpha, duration));
}
std::shared_ptr<Tweener> ColorTo(Graphic* g, const Color& end, float duration) {
    return Handle(TweenManager::ColorTo(g, end, duration));
}
int Kill(Object* target) {
    return TweenManager::Kill(target);
}
int KillCompleting(Object* target, bool complete) {
    return TweenManager::Kill(target, complete);
}
int KillAll() {
    return TweenManager::KillAll();
}
int KillAllCompleting(bool complete) {
    return TweenManager::KillAll(complete);
}

} // namespace

void Tween_TweensWrap::Register(script::Registrar& r) {
    Class<TweenManager>(r, "Tweens")
        .Overloads<&ScaleToUniform, &ScaleToVector>("ScaleTo")
        .Method<&MoveTo>("MoveTo")
        .Method<&LocalMoveTo>("LocalMoveTo")
        .Method<&AnchorPosTo>("AnchorPosTo")
        .Overloads<&FadeGroup, &FadeGraphic>("FadeTo")
        .Method<&ColorTo>("ColorTo")
        .Overloads<&Kill, &KillCompleting>("Kill")
        .Overloads<&KillAll, &KillAllCompleting>("KillAll");
}

} // namespace Zor
