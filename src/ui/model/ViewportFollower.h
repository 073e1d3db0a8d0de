#pragma once
// Sits on a UIModelViewport's camera object and has the viewport recompute its rectangle just
// before that camera draws, after the frame's layout: the camera then draws exactly where the
// element is in this frame, also while it moves or scales without any size notice.
#include "engine/core/Component.h"
#include "engine/render/CameraListener.h"

namespace Zor {

class UIModelViewport;

class ViewportFollower final : public engine::Behaviour, public engine::CameraListener {
    ZOR_OBJECT(ViewportFollower, engine::Behaviour, "Zor.ViewportFollower")
public:
    void Follow(UIModelViewport* viewport);
    void OnPreRender() override;

private:
    engine::Ref<UIModelViewport> _viewport;
};

} // namespace Zor
