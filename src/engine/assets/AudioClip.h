#pragma once
// Sound data as downloaded or stored: the encoded bytes and the format they claim. Headless, a
// clip is not decoded; its length is what the bytes are.
#include "engine/core/Object.h"

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

// The engine's numbers for audio formats; Unknown lets the data decide.
enum class AudioType { Unknown = 0, OGGVORBIS = 14, MPEG = 13, WAV = 20 };

class AudioClip final : public Object {
    ZOR_OBJECT(AudioClip, Object, "AudioClip")
public:
    AudioClip(std::vector<std::uint8_t> bytes, AudioType type) : bytes_(std::move(bytes)), type_(type) {}
    std::span<const std::uint8_t> bytes() const { return bytes_; }
    AudioType audioType() const { return type_; }

private:
    std::vector<std::uint8_t> bytes_;
    AudioType type_;
};

} // namespace engine
