#pragma once
// One process-wide pool of lists per element type (main thread only). The pool is created on first use;
// Release clears the list (keeping its capacity) and returns it to the pool.
#include "base/ObjectPool.h"

#include <vector>

namespace Zor {

template <typename T> class ListPool {
public:
    static std::vector<T>* Get() { return Pool().Get(); }
    static void Release(std::vector<T>* list) { Pool().Release(list); }

    // Replaces the pool by an empty one, destroying every list it created, lent ones included.
    // For tests that need a fresh pool.
    static void Reset() { Pool() = MakePool(); }

private:
    static ObjectPool<std::vector<T>> MakePool() {
        return ObjectPool<std::vector<T>>({}, [](std::vector<T>& list) { list.clear(); });
    }
    static ObjectPool<std::vector<T>>& Pool() {
        static ObjectPool<std::vector<T>> s_ListPool = MakePool();
        return s_ListPool;
    }
};

} // namespace Zor
