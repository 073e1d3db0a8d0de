#pragma once
// Receives sound data into a new audio clip once the transfer is complete (the clip belongs to
// whoever takes it).
#include "engine/assets/AudioClip.h"
#include "engine/web/DownloadHandlerBuffer.h"
#include "engine/web/WebRequest.h"

namespace engine {

class DownloadHandlerAudioClip : public DownloadHandlerBuffer {
public:
    explicit DownloadHandlerAudioClip(AudioType type) : type_(type) {}
    void Complete(bool success) override;
    AudioClip* audioClip() const { return clip_.get(); }

private:
    AudioType type_;
    Ref<AudioClip> clip_;
};

class WebRequestMultimedia {
public:
    static std::shared_ptr<WebRequest> GetAudioClip(std::string url, AudioType type = AudioType::Unknown);
};

} // namespace engine
