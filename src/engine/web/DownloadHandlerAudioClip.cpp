#include "engine/web/DownloadHandlerAudioClip.h"

#include "engine/core/ObjectStore.h"

namespace engine {

void DownloadHandlerAudioClip::Complete(bool success) {
    if (success) {
        clip_ = ObjectStore::Create<AudioClip>(TakeData(), type_);
    }
}

std::shared_ptr<WebRequest> WebRequestMultimedia::GetAudioClip(std::string url, AudioType type) {
    auto req = WebRequest::Get(std::move(url));
    req->SetDownloadHandler(std::make_unique<DownloadHandlerAudioClip>(type));
    return req;
}

} // namespace engine
