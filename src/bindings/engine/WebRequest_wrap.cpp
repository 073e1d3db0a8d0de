// Engine.Networking.WebRequest: a finished (or running) web request as the scripts see it, chiefly
// inside a URL download callback. The handle reads as nil once the request's owner lets it go.
#include "bindings/Wrap.h"
#include "bindings/engine/EngineWraps.h"
#include "engine/web/DownloadHandlerAssetBundle.h"
#include "engine/web/DownloadHandlerAudioClip.h"
#include "engine/web/DownloadHandlerBuffer.h"
#include "engine/web/DownloadHandlerTexture.h"
#include "engine/web/WebRequest.h"

namespace Zor {

using namespace engine;
using Wrap::Class;

namespace {
std::string GetResponseHeader(WebRequest& req, const std::string& name) {
    return req.GetResponseHeader(name);
}
// The body kept in memory (empty for handlers that turned it into a texture, bundle or clip).
std::string Text(WebRequest& req) {
    auto* buffer = req.handler<DownloadHandlerBuffer>();
    return buffer ? buffer->text() : std::string();
}
double DownloadedBytes(WebRequest& req) {
    return static_cast<double>(req.downloadedBytes());
}
// The downloaded content of the texture, bundle and sound kinds; nil for another kind or a failure.
Texture2D* GetTexture(WebRequest& req) {
    auto* h = req.handler<DownloadHandlerTexture>();
    return h ? h->texture() : nullptr;
}
AssetBundle* GetAssetBundle(WebRequest& req) {
    auto* h = req.handler<DownloadHandlerAssetBundle>();
    return h ? h->assetBundle() : nullptr;
}
AudioClip* GetAudioClip(WebRequest& req) {
    auto* h = req.handler<DownloadHandlerAudioClip>();
    return h ? h->audioClip() : nullptr;
}
} // namespace

void Engine_WebRequestWrap::Register(script::Registrar& r) {
    Class<WebRequest, Object>(r, "WebRequest")
        .Method<&GetResponseHeader>("GetResponseHeader")
        .Method<&GetTexture>("GetTexture")
        .Method<&GetAssetBundle>("GetAssetBundle")
        .Method<&GetAudioClip>("GetAudioClip")
        .Eq()
        .ToString()
        .ReadOnly<&WebRequest::url>("url")
        .ReadOnly<&WebRequest::method>("method")
        .ReadOnly<&WebRequest::isDone>("isDone")
        .ReadOnly<&WebRequest::isNetworkError>("isNetworkError")
        .ReadOnly<&WebRequest::isHttpError>("isHttpError")
        .ReadOnly<&WebRequest::error>("error")
        .ReadOnly<&WebRequest::responseCode>("responseCode")
        .ReadOnly<&WebRequest::downloadProgress>("downloadProgress")
        .ReadOnly<&DownloadedBytes>("downloadedBytes")
        .ReadOnly<&Text>("text");
}

} // namespace Zor
