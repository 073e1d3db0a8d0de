#pragma once
// A fixed ring of slots, and the lock-free hand-over between one producer thread and one consumer thread.
//
// - A ring of n slots holds at most n - 1 items: it is empty when head == tail and full when
//   (tail + 1) % n == head.
// - Exactly one thread calls PushBack (the producer, the only writer of _tail) and exactly one thread
//   calls PopFront (the consumer, the only writer of _head). Size, Full and Empty may be called by either
//   side; what they report may lag by the other side's last step.
// - The producer moves the item into its slot, then publishes the new tail with release; the consumer
//   loads the tail with acquire, takes the item and clears the slot, then publishes the new head with
//   release; the producer loads the head with acquire before it reuses a slot. So each side sees the
//   other's slot contents once it sees the moved index.
// - Each side keeps the last index it loaded of the other side and loads it again only when the ring
//   looks full (producer) or empty (consumer) by that copy: a push or pop in steady traffic touches
//   no line the other side writes.
// - Nothing is allocated after construction. A popped slot is reset to T{}, so the ring keeps no
//   reference to an item once it has been taken.
#include "engine/core/Log.h"

#include <atomic>
#include <concepts>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <utility>

namespace Zor {

template <typename T>
requires std::default_initializable<T> && std::movable<T>
class RingBuffer {
public:
    // capecity: the number of slots (at least 1; the ring holds capecity - 1 items).
    explicit RingBuffer(int capecity) : _capecity(capecity) {
        if (capecity < 1) {
            throw std::invalid_argument("RingBuffer: capacity must be at least 1");
        }
        // An array, not a std::vector: vector<bool> packs slots into shared words, which the two
        // threads would then write at once.
        _buffer = std::make_unique<T[]>(static_cast<std::size_t>(capecity));
    }

    RingBuffer(const RingBuffer&) = delete;
    RingBuffer& operator=(const RingBuffer&) = delete;

    // Producer side. A full ring refuses the item: it logs a warning, returns false and leaves the
    // argument as it was, so the caller decides what becomes of it.
    bool PushBack(const T& t) requires std::copy_constructible<T> {
        return Push([&](T& slot) { slot = t; });
    }
    bool PushBack(T&& t) {
        return Push([&](T& slot) { slot = std::move(t); });
    }

    // Consumer side. The item at head, or T{} when the ring is empty.
    T PopFront() {
        const int head = _head.load(std::memory_order_relaxed);
        if (head == _tailSeen) {
            _tailSeen = _tail.load(std::memory_order_acquire);
            if (head == _tailSeen) {
                return T{};
            }
        }
        T item = std::move(_buffer[head]);
        _buffer[head] = T{};
        _head.store(Next(head), std::memory_order_release);
        return item;
    }

    int Size() const {
        const int head = _head.load(std::memory_order_acquire);
        const int tail = _tail.load(std::memory_order_acquire);
        return (tail + _capecity - head) % _capecity;
    }
    bool Full() const {
        return Next(_tail.load(std::memory_order_acquire)) == _head.load(std::memory_order_acquire);
    }
    bool Empty() const {
        return _head.load(std::memory_order_acquire) == _tail.load(std::memory_order_acquire);
    }

private:
    template <typename Store> bool Push(Store store) {
        const int tail = _tail.load(std::memory_order_relaxed);
        const int next = Next(tail);
        if (next == _headSeen) {
            _headSeen = _head.load(std::memory_order_acquire);
            if (next == _headSeen) {
                engine::Log::Warning("RingBuffer:RingBuffer Is Full !!!");
                return false;
            }
        }
        store(_buffer[tail]);
        _tail.store(next, std::memory_order_release);
        return true;
    }

    int Next(int index) const { return index + 1 == _capecity ? 0 : index + 1; }

    // Head and tail on their own cache lines, so the two threads do not contend for one line.
    static constexpr std::size_t kCacheLine = 64;
    // The consumer's line: its index and its copy of the producer's; then the producer's.
    alignas(kCacheLine) std::atomic<int> _head{0};
    int _tailSeen = 0;
    alignas(kCacheLine) std::atomic<int> _tail{0};
    int _headSeen = 0;
    alignas(kCacheLine) const int _capecity;
    std::unique_ptr<T[]> _buffer;
};

} // namespace Zor
