#pragma once
// The remote console's hand-over of relay messages from the socket thread to the main thread.
//
// Unlike Zor::RingBuffer it holds up to `capacity` items. Exactly one thread enqueues (the only
// writer of tail) and one dequeues (the only writer of front); the item count is the atomic
// both sides agree through. The producer stores the item, then increments the count with
// release; the consumer reads the count with acquire before it takes the item, clears the slot
// and decrements with release, which the producer reads with acquire before reusing a slot.
// A full ring drops the item silently.
#include <atomic>
#include <cstddef>
#include <memory>
#include <optional>
#include <stdexcept>

namespace VemoRemoteDebug {

template <typename T> class RingBuffer {
public:
    explicit RingBuffer(int capacity) : capacity(capacity) {
        if (capacity < 1) {
            throw std::invalid_argument("RingBuffer: capacity must be at least 1");
        }
        buffer = std::make_unique<T[]>(static_cast<std::size_t>(capacity));
    }
    RingBuffer(const RingBuffer&) = delete;
    RingBuffer& operator=(const RingBuffer&) = delete;

    // Producer side; false when the ring was full and the item dropped.
    bool Enqueue(T item) {
        if (_count.load(std::memory_order_acquire) >= capacity) {
            return false;
        }
        buffer[tail] = std::move(item);
        tail = tail + 1 == capacity ? 0 : tail + 1;
        _count.fetch_add(1, std::memory_order_release);
        return true;
    }

    // Consumer side; nothing when empty.
    std::optional<T> Dequeue() {
        if (_count.load(std::memory_order_acquire) == 0) {
            return std::nullopt;
        }
        std::optional<T> item(std::move(buffer[front]));
        buffer[front] = T{};
        front = front + 1 == capacity ? 0 : front + 1;
        _count.fetch_sub(1, std::memory_order_release);
        return item;
    }

    int Count() const { return _count.load(std::memory_order_acquire); }
    int Capacity() const { return capacity; }

private:
    std::unique_ptr<T[]> buffer;
    const int capacity;
    std::atomic<int> _count{0};
    int front = 0; // consumer's
    int tail = 0;  // producer's
};

} // namespace VemoRemoteDebug
