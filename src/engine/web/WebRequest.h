#pragma once
// One HTTP(S) or file:// request, run by the engine's web request system on the main thread.
//
//   auto req = WebRequest::Get(url);
//   req->SetTimeout(10);
//   co_await req->SendWebRequest();          // an AsyncOperation: isDone() once finished
//   if (req->isNetworkError() || req->isHttpError()) Log::Warning("{0}", req->error());
//   auto* body = req->handler<DownloadHandlerBuffer>();
//
// The request makes progress only while the system is polled (once per frame, in the
// EarlyUpdate phase); it finishes exactly once: succeeded, with a network error (no answer,
// time-out, abort, a body the handler could not take) or with an HTTP error (status 400 and
// above). The body goes to the download handler; a buffer handler is made when none is set.
//
// A request is an engine object that its shared pointers own (not the object store), so scripts
// can be handed one: their handle reads as nil once the last owner lets it go. Destroying it
// disposes it.
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/web/DownloadHandler.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class WebRequest : public Object, public AsyncOperation, public std::enable_shared_from_this<WebRequest> {
    ZOR_OBJECT(WebRequest, Object, "Networking.WebRequest")
public:
    enum class Result { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

    WebRequest(std::string url, std::string method);
    ~WebRequest() override;
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    static std::shared_ptr<WebRequest> Get(std::string url);
    // A form post, "application/x-www-form-urlencoded", fields in the given order.
    static std::shared_ptr<WebRequest> Post(std::string url,
                                            const std::vector<std::pair<std::string, std::string>>& form);
    // A post of raw bytes with the given content type.
    static std::shared_ptr<WebRequest> Post(std::string url, std::string body, std::string contentType);

    const std::string& url() const { return url_; }
    const std::string& method() const { return method_; }

    void SetRequestHeader(std::string name, std::string value);
    // Time-out of the whole request; 0 means none.
    void SetTimeout(int seconds) { timeoutMs_ = seconds > 0 ? seconds * 1000L : 0; }
    void SetTimeoutMilliseconds(long ms) { timeoutMs_ = ms > 0 ? ms : 0; }
    int timeout() const { return static_cast<int>(timeoutMs_ / 1000); }

    void SetDownloadHandler(std::unique_ptr<DownloadHandler> handler);
    DownloadHandler* downloadHandler() const { return handler_.get(); }
    template <typename H> H* handler() const { return dynamic_cast<H*>(handler_.get()); }

    // Starts the transfer; returns this request, so that a routine can co_await it.
    std::shared_ptr<WebRequest> SendWebRequest();
    // Stops a transfer in flight; it finishes with the network error "Request aborted".
    void Abort();
    // Aborts when in flight and drops the handler and its content. The outcome stays readable.
    void Dispose();
    bool isDisposed() const { return disposed_; }

    bool isDone() const override { return result_ != Result::InProgress; }
    float progress() const override { return downloadProgress(); }
    float downloadProgress() const;
    float uploadProgress() const;
    std::uint64_t downloadedBytes() const { return downloaded_; }

    Result result() const { return result_; }
    bool isNetworkError() const {
        return result_ == Result::ConnectionError || result_ == Result::DataProcessingError;
    }
    bool isHttpError() const { return result_ == Result::ProtocolError; }
    const std::string& error() const { return error_; }
    long responseCode() const { return responseCode_; }
    // The value of a response header (case-insensitive name), empty when absent.
    std::string GetResponseHeader(std::string_view name) const;

protected:
    void OnObjectDestroy() override { Dispose(); }

private:
    friend class WebRequestSystem;
    static std::size_t OnWrite(char* data, std::size_t size, std::size_t count, void* self);
    static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* self);
    static int OnProgress(void* self, std::int64_t dlTotal, std::int64_t dlNow, std::int64_t ulTotal,
                          std::int64_t ulNow);
    void Configure();
    // Called by the system when curl reports the transfer done (code is a CURLcode). Leaves
    // `completing_` set when the handler goes on with the body; the system then calls Settle once
    // the handler is through.
    void Finish(int curlCode);
    void Settle();
    void Fail(Result result, std::string text);
    void EnsureBegun();

    std::string url_;
    std::string method_;
    std::string body_;
    std::vector<std::string> headers_;
    long timeoutMs_ = 0;
    std::unique_ptr<DownloadHandler> handler_;

    void* easy_ = nullptr;       // CURL*
    void* headerList_ = nullptr; // curl_slist*
    char errorBuffer_[256] = {};
    bool sent_ = false;
    bool begun_ = false;
    bool disposed_ = false;
    bool completing_ = false;
    Result result_ = Result::InProgress;
    std::string error_;
    long responseCode_ = 0;
    std::string statusLine_;
    std::vector<std::pair<std::string, std::string>> responseHeaders_;
    std::uint64_t downloaded_ = 0;
    std::int64_t dlTotal_ = 0, dlNow_ = 0, ulTotal_ = 0, ulNow_ = 0;
};

} // namespace engine
