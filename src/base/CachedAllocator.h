#pragma once
// A bounded free list of reusable objects (main thread only).
//
// Objects are owned by std::unique_ptr: Alloc hands one out (the last one freed, or a new T), Free takes
// it back and keeps it while fewer than the bound are cached; beyond the bound it is destroyed. A null
// pointer given to Free is ignored, so Alloc never hands out null.
#include "base/QuickList.h"

#include <concepts>
#include <memory>

namespace Zor {

template <std::default_initializable T> class CachedAllocator {
public:
    explicit CachedAllocator(int maxSize) : _maxCacheSize(maxSize) {}

    std::unique_ptr<T> Alloc() {
        if (_cacheList.Empty()) {
            return std::make_unique<T>();
        }
        return _cacheList.PopBack();
    }

    void Free(std::unique_ptr<T> t) {
        if (t && _cacheList.Size() < _maxCacheSize) {
            _cacheList.Add(std::move(t));
        }
    }

private:
    QuickList<std::unique_ptr<T>> _cacheList;
    int _maxCacheSize;
};

} // namespace Zor
