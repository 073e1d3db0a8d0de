// Graphic's cross fades: tweens of the renderer colour (drawing state, never a rebuild).
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/tween/TweenManager.h"

#include <memory>

namespace engine {

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    Color target = rendererColor_;
    target.a = alpha;
    CrossFadeColor(target, duration, ignoreTimeScale, true);
}

void Graphic::CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale, bool useAlpha) {
    crossFade_.Kill(false);
    const Color start = rendererColor_;
    Color end = target;
    if (!useAlpha) {
        end.a = start.a;
    }
    if (duration <= 0) {
        rendererColor_ = end;
        return;
    }
    // The tween lives while this graphic does, so its setter may hold `this`.
    auto progress = std::make_shared<float>(0.0f);
    crossFade_ = TweenManager::FloatTo(
                     this, [progress] { return *progress; },
                     [this, progress, start, end](float t) {
                         *progress = t;
                         rendererColor_ = Color::Lerp(start, end, t);
                     },
                     1.0f, duration)
                     .SetEase(Ease::Linear)
                     .SetUpdate(ignoreTimeScale);
}

} // namespace engine
