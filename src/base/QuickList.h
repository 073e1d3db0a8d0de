#pragma once
// A list with a logical size whose storage never shrinks (main thread only).
//
// - Slots at and beyond Size() keep their old values and are overwritten by later Adds, so a list that
//   is filled and emptied every frame stops allocating once it has reached its largest size.
// - RemoveAt is constant time: the last item moves into the removed index, order is not kept.
// - Out-of-range reads give T{}; out-of-range removals are ignored.
// - A move-only T (std::unique_ptr) has one owner only, so PopBack and RemoveAt move such an item out of
//   its slot instead of leaving a copy behind.
#include <concepts>
#include <utility>
#include <vector>

namespace Zor {

template <typename T>
requires std::default_initializable<T> && std::movable<T>
class QuickList {
public:
    QuickList() = default;

    void Add(T t) {
        if (static_cast<std::size_t>(_size) < _list.size()) {
            _list[static_cast<std::size_t>(_size)] = std::move(t);
        } else {
            _list.push_back(std::move(t));
        }
        ++_size;
    }

    T PopBack() {
        if (_size <= 0) {
            return T{};
        }
        --_size;
        return Take(_list[static_cast<std::size_t>(_size)]);
    }

    T GetAt(int index) const requires std::copy_constructible<T> {
        if (index < 0 || index >= _size) {
            return T{};
        }
        return _list[static_cast<std::size_t>(index)];
    }

    void RemoveAt(int index) {
        if (index < 0 || index >= _size) {
            return;
        }
        --_size;
        if (index != _size) {
            _list[static_cast<std::size_t>(index)] = Take(_list[static_cast<std::size_t>(_size)]);
        }
    }

    int Size() const { return _size; }
    bool Empty() const { return _size <= 0; }

private:
    static T Take(T& slot) {
        if constexpr (std::copy_constructible<T>) {
            return slot;
        } else {
            return std::move(slot);
        }
    }

    int _size = 0;
    std::vector<T> _list;
};

} // namespace Zor
