#pragma once
// Owner of every scene object and asset (components belong to their scene object), and the
// queue of deferred destructions that the frame loop runs at the end of each frame.
#include "engine/core/Object.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class GameObject;

class ObjectStore {
public:
    template <typename T, typename... Args> static T* Create(Args&&... args) {
        auto object = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = object.get();
        Adopt(std::move(object));
        return raw;
    }
    static Object* Adopt(std::unique_ptr<Object> object);

    static Object* Find(int instanceId);
    static std::size_t Count();

    // Scene objects without a parent, in creation order.
    static std::vector<GameObject*> RootObjects();

    static void ScheduleDestroy(Object* object, float atTime);
    // Runs the destructions that are due; the frame loop calls it at the end of every frame.
    static void ProcessDestroys(float now);
    static void DestroyNow(Object* object);
    // Every object, roots first in creation order (engine shut-down and tests).
    static void DestroyAll();
    // Every root scene object not kept across scene loads.
    static void DestroySceneObjects();
    // Destroys at once every asset (an object that is neither a scene object nor a component)
    // that nothing holds any more: no Ref, no script handle, no pending destruction. Objects
    // flagged DontUnloadUnusedAsset and those `keep` answers true for stay. Freeing one asset
    // can free what only it held (a material's texture), so it repeats until nothing goes.
    // Returns how many objects went.
    static std::size_t DestroyUnreferencedAssets(const std::function<bool(const Object&)>& keep);

private:
    friend class Object;
    static int NextInstanceId();
};

} // namespace engine
