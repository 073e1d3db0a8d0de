#pragma once
// Keeps the whole body in memory.
#include "engine/web/DownloadHandler.h"

#include <span>
#include <string>
#include <vector>

namespace engine {

class DownloadHandlerBuffer : public DownloadHandler {
public:
    void Begin(std::int64_t expectedLength) override;
    bool ReceiveData(const std::uint8_t* data, std::size_t length) override;

    std::span<const std::uint8_t> data() const { return bytes_; }
    std::string text() const { return std::string(bytes_.begin(), bytes_.end()); }
    // Hands the bytes over (the handler is empty afterwards).
    std::vector<std::uint8_t> TakeData() { return std::move(bytes_); }

private:
    std::vector<std::uint8_t> bytes_;
};

} // namespace engine
