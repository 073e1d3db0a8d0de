#include "core/components/HttpGetRequest.h"

#include "engine/web/DownloadHandlerBuffer.h"
#include "engine/web/WebRequest.h"

namespace Zor {

void HttpGetRequest::GetRequest(const std::string& url, HttpResponseCallback rspCallback) {
    StartCoroutine(CoGetRequest(url, std::move(rspCallback)));
}

engine::Routine HttpGetRequest::CoGetRequest(std::string url, HttpResponseCallback rspCallback) {
    auto request = engine::WebRequest::Get(url);
    request->SetTimeoutMilliseconds(timeoutMilliseconds);
    ++_pending;
    co_await *request->SendWebRequest();
    --_pending;
    if (request->isNetworkError() || request->isHttpError()) {
        std::string error = request->error();
        request->Dispose();
        if (rspCallback)
            rspCallback(false, error);
    } else {
        std::string body = request->handler<engine::DownloadHandlerBuffer>()->text();
        request->Dispose();
        if (rspCallback)
            rspCallback(true, body);
    }
}

} // namespace Zor
