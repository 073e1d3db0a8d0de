#pragma once
// Object template instancing: turns an object template's asset id into an inactive instance under
// `root`, delivered through the callback in a later frame (never inside Load), and keeps handed-back
// instances in a last-in-first-out pool per asset id. The first manager created is the instance
// everything uses. Main thread only.
//
// Every instance handed out or pooled holds one reference of its asset id in the asset loader;
// Unload moves that reference into the pool with the instance or releases it with the instance.
// A pooled instance destroyed from outside gives its reference back when it is found dead, in
// the pool or after a request took it from there.
#include "base/CachedAllocator.h"
#include "base/QuickList.h"
#include "bindings/Callbacks.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "resources/AssetLoadManager.h"
#include "script/LuaValue.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace Zor {

// (caller, instance or null, assetId, arg); caller and arg are any script or host values.
using ObjectLoadCallback = Callbacks::ObjectLoadCallback;

class ObjectLoadTask {
public:
    std::string assetId;
    ObjectLoadCallback loadCallback;
    script::LuaValue caller;
    script::LuaValue arg;
    int serial = -1;
    engine::Ref<engine::GameObject> go;
    std::shared_ptr<AssetLoadTask> assetTask;
};

class ObjectLoadManager : public engine::Behaviour {
    ZOR_OBJECT(ObjectLoadManager, engine::Behaviour, "Zor.ObjectLoadManager")
public:
    ObjectLoadManager();
    ~ObjectLoadManager() override;

    static ObjectLoadManager* Instance();

    // Serials 1, 2, 3 ... in call order.
    int Load(const std::string& assetId, script::LuaValue caller, ObjectLoadCallback loadCallback,
             script::LuaValue arg = {});
    // Drops the callback and caller of a pending request; it still completes and is then released.
    void CancelLoad(int loadSerial);
    // With ifCache and a live instance: into the pool. Otherwise the instance (if alive) is
    // destroyed and one reference of the id released, also for a null instance.
    void Unload(const std::string& assetId, engine::GameObject* go, bool ifCache = false);
    void ClearCache();

    engine::Ref<engine::GameObject> root;

    int pendingCount() const { return _taskList.Size(); }
    int pooledCount(const std::string& assetId) const;

    void Update() override;

private:
    static bool Alive(engine::GameObject* go) { return go && !go->destroyPending(); }
    bool IsDone(ObjectLoadTask& task);
    void Deliver(ObjectLoadTask& task);

    AssetLoadManager* _assetLoadManager;
    QuickList<ObjectLoadTask*> _taskList; // owned; recycled through _taskCache
    CachedAllocator<ObjectLoadTask> _taskCache{256};
    std::map<std::string, QuickList<engine::Ref<engine::GameObject>>> _cacheDic;
    int _topSerial = 0;
};

} // namespace Zor
