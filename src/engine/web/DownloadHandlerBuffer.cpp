#include "engine/web/DownloadHandlerBuffer.h"

namespace engine {

namespace {
// An announced length is only a hint: a hostile server may announce anything.
constexpr std::int64_t kMaxReserve = 64 * 1024 * 1024;
} // namespace

void DownloadHandlerBuffer::Begin(std::int64_t expectedLength) {
    bytes_.clear();
    if (expectedLength > 0 && expectedLength <= kMaxReserve) {
        bytes_.reserve(static_cast<std::size_t>(expectedLength));
    }
}

bool DownloadHandlerBuffer::ReceiveData(const std::uint8_t* data, std::size_t length) {
    bytes_.insert(bytes_.end(), data, data + length);
    return true;
}

} // namespace engine
