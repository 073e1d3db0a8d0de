#include "world/ScreenPickListener.h"

#include "core/util/Utility.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Zor {

void ScreenPickListener::OnPick(const engine::Vector3& point) {
    engine::Log::Info("{0}:OnPick:{1}", gameObject() ? gameObject()->name() : std::string(), point);
    if (onPickCallback) {
        onPickCallback(point);
    }
}

void ScreenPickListener::OnDestroy() {
    Utility::DestoryDelegate(onPickCallback.Erased());
}

} // namespace Zor
