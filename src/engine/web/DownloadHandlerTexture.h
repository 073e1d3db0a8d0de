#pragma once
// Receives a PNG or JPEG image and decodes it into a new texture once the transfer is complete.
// The texture belongs to whoever takes it (destroy it when done); a body that is not an image
// finishes the request with an error.
#include "engine/render/Texture2D.h"
#include "engine/web/DownloadHandlerBuffer.h"
#include "engine/web/WebRequest.h"

namespace engine {

class DownloadHandlerTexture : public DownloadHandlerBuffer {
public:
    explicit DownloadHandlerTexture(bool readable = true) : readable_(readable) {}
    void Complete(bool success) override;
    Texture2D* texture() const { return texture_.get(); }

private:
    bool readable_;
    Ref<Texture2D> texture_;
};

class WebRequestTexture {
public:
    // nonReadable: the texture keeps no readable copy in main memory.
    static std::shared_ptr<WebRequest> GetTexture(std::string url, bool nonReadable = false);
};

} // namespace engine
