#include "engine/web/DownloadHandlerTexture.h"

#include "engine/core/ObjectStore.h"

namespace engine {

void DownloadHandlerTexture::Complete(bool success) {
    if (!success) {
        return;
    }
    auto* tex = ObjectStore::Create<Texture2D>(1, 1);
    if (!tex->LoadImage(data(), !readable_)) {
        Object::DestroyImmediate(tex);
        SetError("Failed to decode the texture");
        return;
    }
    texture_ = tex;
    TakeData();
}

std::shared_ptr<WebRequest> WebRequestTexture::GetTexture(std::string url, bool nonReadable) {
    auto req = WebRequest::Get(std::move(url));
    req->SetDownloadHandler(std::make_unique<DownloadHandlerTexture>(!nonReadable));
    return req;
}

} // namespace engine
