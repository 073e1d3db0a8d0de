#include "resources/ObjectLoadManager.h"

#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Transform.h"

namespace Zor {

namespace {
engine::Ref<ObjectLoadManager>& TheInstance() {
    static engine::Ref<ObjectLoadManager> instance;
    return instance;
}
} // namespace

ObjectLoadManager::ObjectLoadManager() : _assetLoadManager(&AssetLoadManager::Instance()) {
    if (!TheInstance()) {
        TheInstance() = this;
    }
}

ObjectLoadManager::~ObjectLoadManager() {
    while (!_taskList.Empty()) {
        delete _taskList.PopBack();
    }
}

ObjectLoadManager* ObjectLoadManager::Instance() {
    return TheInstance().get();
}

int ObjectLoadManager::pooledCount(const std::string& assetId) const {
    auto it = _cacheDic.find(assetId);
    return it == _cacheDic.end() ? 0 : it->second.Size();
}

int ObjectLoadManager::Load(const std::string& assetId, script::LuaValue caller,
                            ObjectLoadCallback loadCallback, script::LuaValue arg) {
    std::unique_ptr<ObjectLoadTask> task = _taskCache.Alloc();
    task->assetId = assetId;
    task->loadCallback = std::move(loadCallback);
    task->caller = std::move(caller);
    task->arg = std::move(arg);
    task->serial = ++_topSerial;
    if (auto it = _cacheDic.find(assetId); it != _cacheDic.end()) {
        while (!it->second.Empty() && !task->go) {
            engine::GameObject* pooled = it->second.PopBack().get();
            if (Alive(pooled)) {
                task->go = pooled;
            } else {
                _assetLoadManager->UnloadAsset(assetId); // the dead instance's reference
            }
        }
    }
    if (!task->go) {
        task->assetTask = _assetLoadManager->LoadAsset<engine::ObjectTemplate>(assetId);
    }
    const int serial = task->serial;
    _taskList.Add(task.release());
    return serial;
}

void ObjectLoadManager::CancelLoad(int loadSerial) {
    for (int i = 0; i < _taskList.Size(); ++i) {
        ObjectLoadTask* task = _taskList.GetAt(i);
        if (task->serial == loadSerial) {
            task->loadCallback = nullptr;
            task->caller = script::LuaValue();
            return;
        }
    }
}

bool ObjectLoadManager::IsDone(ObjectLoadTask& task) {
    if (task.go) {
        return true;
    }
    if (!task.assetTask) {
        // A pooled instance destroyed after it was handed to this request: a fresh one takes its
        // place, and the reference the dead one held is given back (after the new one is taken,
        // so that the bundle stays loaded).
        task.assetTask = _assetLoadManager->LoadAsset<engine::ObjectTemplate>(task.assetId);
        _assetLoadManager->UnloadAsset(task.assetId);
    }
    if (!_assetLoadManager->IsLoadTaskDone(task.assetTask)) {
        return false;
    }
    if (auto* tmpl = engine::Cast<engine::ObjectTemplate>(task.assetTask->asset.get())) {
        engine::GameObject* go = engine::Instantiate(tmpl, root ? root->transform() : nullptr);
        if (go && go->activeSelf()) {
            go->SetActive(false);
        }
        task.go = go;
    }
    return true;
}

void ObjectLoadManager::Deliver(ObjectLoadTask& task) {
    engine::GameObject* go = task.go.get();
    if (task.loadCallback) {
        task.loadCallback(task.caller, go, task.assetId, task.arg);
    }
    go = task.go.get();
    if (!task.loadCallback || !Alive(go)) {
        Unload(task.assetId, go, false);
    }
}

void ObjectLoadManager::Update() {
    for (int i = 0; i < _taskList.Size();) {
        ObjectLoadTask* task = _taskList.GetAt(i);
        if (!IsDone(*task)) {
            ++i;
            continue;
        }
        _taskList.RemoveAt(i); // the last task moves here and is examined next
        std::unique_ptr<ObjectLoadTask> owned(task);
        Deliver(*owned);
        *owned = ObjectLoadTask{};
        _taskCache.Free(std::move(owned));
    }
}

void ObjectLoadManager::Unload(const std::string& assetId, engine::GameObject* go, bool ifCache) {
    if (ifCache && Alive(go)) {
        go->SetActive(false);
        go->transform()->SetParent(root ? root->transform() : nullptr, false);
        _cacheDic[assetId].Add(engine::Ref<engine::GameObject>(go));
        return;
    }
    if (Alive(go)) {
        engine::Object::Destroy(go);
    }
    _assetLoadManager->UnloadAsset(assetId);
}

void ObjectLoadManager::ClearCache() {
    for (auto& [assetId, pool] : _cacheDic) {
        while (!pool.Empty()) {
            engine::GameObject* go = pool.PopBack().get();
            if (Alive(go)) {
                engine::Object::Destroy(go);
            }
            _assetLoadManager->UnloadAsset(assetId);
        }
    }
}

} // namespace Zor
