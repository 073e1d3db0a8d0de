#pragma once
// A stack pool of objects with optional get and release actions (main thread only).
//
// - The pool owns every object it creates; Get lends a pointer (a released one, or a new T), Release
//   gives it back. Objects live as long as the pool, so one that is never released is not leaked.
// - Releasing the element that is already on top of the stack is reported as an internal error and
//   ignored: it is not pushed a second time, so one object is never handed to two holders. A second
//   release of an element deeper in the stack is not detected. Releasing null is ignored.
// - The pool keeps every released object; it has no bound.
#include "engine/core/Log.h"

#include <concepts>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Zor {

template <std::default_initializable T> class ObjectPool {
public:
    using Action = std::function<void(T&)>;

    explicit ObjectPool(Action actionOnGet = {}, Action actionOnRelease = {})
        : m_ActionOnGet(std::move(actionOnGet)), m_ActionOnRelease(std::move(actionOnRelease)) {}

    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;
    ObjectPool(ObjectPool&&) = default;
    ObjectPool& operator=(ObjectPool&&) = default;

    T* Get() {
        T* element;
        if (m_Stack.empty()) {
            element = m_Objects.emplace_back(std::make_unique<T>()).get();
        } else {
            element = m_Stack.back();
            m_Stack.pop_back();
        }
        if (m_ActionOnGet) {
            m_ActionOnGet(*element);
        }
        return element;
    }

    void Release(T* element) {
        if (element == nullptr) {
            return;
        }
        if (!m_Stack.empty() && m_Stack.back() == element) {
            engine::Log::Error("Internal error. Trying to destroy object that is already released to pool.");
            return;
        }
        if (m_ActionOnRelease) {
            m_ActionOnRelease(*element);
        }
        m_Stack.push_back(element);
    }

    // How many objects the pool has created.
    int countAll() const { return static_cast<int>(m_Objects.size()); }

private:
    std::vector<T*> m_Stack;
    std::vector<std::unique_ptr<T>> m_Objects;
    Action m_ActionOnGet;
    Action m_ActionOnRelease;
};

} // namespace Zor
