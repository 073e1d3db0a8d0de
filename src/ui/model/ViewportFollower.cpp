#include "ui/model/ViewportFollower.h"

#include "ui/model/UIModelViewport.h"

namespace Zor {

void ViewportFollower::Follow(UIModelViewport* viewport) {
    _viewport = viewport;
}

void ViewportFollower::OnPreRender() {
    if (UIModelViewport* viewport = _viewport.get(); viewport && viewport->isActiveAndEnabled()) {
        viewport->UpdateViewport();
    }
}

} // namespace Zor
