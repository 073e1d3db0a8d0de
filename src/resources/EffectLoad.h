#pragma once
// The effect containers' load of an effect template: the UI's and the HUD's both start it the same
// way and hear the instance (or null) on the owner while it lives.
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "resources/ObjectLoadManager.h"

#include <string>

namespace Zor {

// Starts loading `assetId` through the object loader; `onLoaded` runs on `owner` with the instance
// (null when the load failed) unless the owner is gone by then. The load's serial, or 0 when not
// playing, for an empty id, or without a loader (logged as the containers' failed load).
template <typename Owner>
int LoadEffect(Owner* owner, const std::string& assetId, void (Owner::*onLoaded)(engine::GameObject*)) {
    if (!engine::Application::isPlaying() || assetId.empty()) {
        return 0;
    }
    ObjectLoadManager* loader = ObjectLoadManager::Instance();
    if (!loader) {
        engine::Log::Error("UIEffectContainer:Load Effect Failed!!assetId = {0}", assetId);
        return 0;
    }
    engine::Ref<Owner> self(owner);
    return loader->Load(assetId, {},
                        ObjectLoadCallback::FromFunction(
                            [self, onLoaded](const script::LuaValue&, engine::GameObject* instance,
                                             const std::string&, const script::LuaValue&) {
                                if (self) {
                                    (self.get()->*onLoaded)(instance);
                                }
                            }));
}

// Cancels the load of that serial when one is pending (and a loader is there); `serial` is 0 after.
inline void CancelEffectLoad(int& serial) {
    if (serial > 0) {
        if (ObjectLoadManager* loader = ObjectLoadManager::Instance()) {
            loader->CancelLoad(serial);
        }
    }
    serial = 0;
}

} // namespace Zor
