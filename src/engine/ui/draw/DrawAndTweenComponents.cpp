#include "engine/ui/UiComponents.h"

#include "engine/render/RenderPipeline.h"
#include "engine/ui/draw/CanvasDrawSource.h"
#include "engine/ui/tween/TweenManager.h"

#include <memory>

namespace engine {

namespace {

// The canvases' draw source of the running engine.
struct CanvasDrawing {
    std::unique_ptr<CanvasDrawSource> source;
    int id = 0;
};

CanvasDrawing& Drawing() {
    static CanvasDrawing d;
    return d;
}

} // namespace

void RegisterDrawAndTween(UiModuleParts& module) {
    module.attach.push_back([](Engine& e) {
        e.AddPhaseHook(FramePhase::Tweens, [] { TweenManager::Advance(); });
        CanvasDrawing& d = Drawing();
        if (!d.source) {
            d.source = std::make_unique<CanvasDrawSource>();
            d.id = RenderPipeline::AddDrawSource(d.source.get());
        }
        e.AddPhaseHook(FramePhase::EndOfFrame, [] {
            if (CanvasDrawSource* source = Drawing().source.get()) {
                source->EndFrame();
            }
        });
    });
    module.shutdown.push_back([] {
        TweenManager::Reset();
        CanvasDrawing& d = Drawing();
        RenderPipeline::RemoveDrawSource(d.id);
        d.source.reset();
        d.id = 0;
    });
}

} // namespace engine
