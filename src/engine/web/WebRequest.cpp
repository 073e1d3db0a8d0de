#include "engine/web/WebRequest.h"

#include "engine/web/DownloadHandlerBuffer.h"
#include "engine/web/WebRequestSystem.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace engine {

namespace {

bool EqualsNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

std::string Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) {
        s.remove_prefix(1);
    }
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) {
        s.remove_suffix(1);
    }
    return std::string(s);
}

std::string FormEncode(const std::vector<std::pair<std::string, std::string>>& form) {
    WebRequestSystem::EnsureCurlInitialised();
    std::string out;
    for (const auto& [key, value] : form) {
        if (!out.empty()) {
            out += '&';
        }
        char* k = curl_easy_escape(nullptr, key.data(), static_cast<int>(key.size()));
        char* v = curl_easy_escape(nullptr, value.data(), static_cast<int>(value.size()));
        out += k;
        out += '=';
        out += v;
        curl_free(k);
        curl_free(v);
    }
    return out;
}

} // namespace

WebRequest::WebRequest(std::string url, std::string method)
    : url_(std::move(url)), method_(std::move(method)) {
    Object::SetName(url_);
}

WebRequest::~WebRequest() {
    if (easy_) {
        curl_easy_cleanup(static_cast<CURL*>(easy_));
    }
    if (headerList_) {
        curl_slist_free_all(static_cast<curl_slist*>(headerList_));
    }
}

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    return std::make_shared<WebRequest>(std::move(url), "GET");
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url,
                                             const std::vector<std::pair<std::string, std::string>>& form) {
    return Post(std::move(url), FormEncode(form), "application/x-www-form-urlencoded");
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, std::string body, std::string contentType) {
    auto req = std::make_shared<WebRequest>(std::move(url), "POST");
    req->body_ = std::move(body);
    req->SetRequestHeader("Content-Type", std::move(contentType));
    return req;
}

void WebRequest::SetRequestHeader(std::string name, std::string value) {
    if (name.find_first_of("\r\n:") != std::string::npos ||
        value.find_first_of("\r\n") != std::string::npos) {
        throw std::invalid_argument("WebRequest: invalid header " + name);
    }
    headers_.push_back(name + ": " + value);
}

void WebRequest::SetDownloadHandler(std::unique_ptr<DownloadHandler> handler) {
    if (sent_) {
        throw std::logic_error("WebRequest: the download handler cannot change once the request is sent");
    }
    handler_ = std::move(handler);
}

std::shared_ptr<WebRequest> WebRequest::SendWebRequest() {
    if (sent_) {
        throw std::logic_error("WebRequest: a request can be sent once only");
    }
    if (disposed_) {
        throw std::logic_error("WebRequest: the request has been disposed");
    }
    sent_ = true;
    if (!handler_) {
        handler_ = std::make_unique<DownloadHandlerBuffer>();
    }
    WebRequestSystem::EnsureCurlInitialised();
    Configure();
    WebRequestSystem::Add(shared_from_this());
    return shared_from_this();
}

void WebRequest::Configure() {
    CURL* easy = curl_easy_init();
    if (!easy) {
        throw std::runtime_error("WebRequest: cannot create a transfer");
    }
    easy_ = easy;
    curl_easy_setopt(easy, CURLOPT_URL, url_.c_str());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer_);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https,file");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 32L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WebRequest::OnWrite);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &WebRequest::OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &WebRequest::OnProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, this);
    if (timeoutMs_ > 0) {
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeoutMs_);
    }
    if (method_ == "POST") {
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body_.size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, body_.data());
    } else if (method_ != "GET") {
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, method_.c_str());
    }
    curl_slist* list = nullptr;
    for (const auto& h : headers_) {
        list = curl_slist_append(list, h.c_str());
    }
    headerList_ = list;
    if (list) {
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, list);
    }
}

void WebRequest::EnsureBegun() {
    if (begun_) {
        return;
    }
    begun_ = true;
    curl_off_t length = -1;
    if (easy_) {
        curl_easy_getinfo(static_cast<CURL*>(easy_), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    }
    handler_->Begin(length);
}

std::size_t WebRequest::OnWrite(char* data, std::size_t size, std::size_t count, void* self) {
    auto* req = static_cast<WebRequest*>(self);
    std::size_t n = size * count;
    req->EnsureBegun();
    if (!req->handler_->ReceiveData(reinterpret_cast<const std::uint8_t*>(data), n)) {
        return CURL_WRITEFUNC_ERROR;
    }
    req->downloaded_ += n;
    return n;
}

std::size_t WebRequest::OnHeader(char* data, std::size_t size, std::size_t count, void* self) {
    auto* req = static_cast<WebRequest*>(self);
    std::string_view line(data, size * count);
    if (line.starts_with("HTTP/")) { // a new response (after a redirect or a 100 Continue)
        req->statusLine_ = Trim(line);
        req->responseHeaders_.clear();
    } else if (auto colon = line.find(':'); colon != std::string_view::npos) {
        req->responseHeaders_.emplace_back(Trim(line.substr(0, colon)), Trim(line.substr(colon + 1)));
    }
    return size * count;
}

int WebRequest::OnProgress(void* self, std::int64_t dlTotal, std::int64_t dlNow, std::int64_t ulTotal,
                           std::int64_t ulNow) {
    auto* req = static_cast<WebRequest*>(self);
    req->dlTotal_ = dlTotal;
    req->dlNow_ = dlNow;
    req->ulTotal_ = ulTotal;
    req->ulNow_ = ulNow;
    return 0;
}

float WebRequest::downloadProgress() const {
    if (isDone()) {
        return 1.0f;
    }
    return dlTotal_ > 0 ? static_cast<float>(dlNow_) / static_cast<float>(dlTotal_) : 0.0f;
}

float WebRequest::uploadProgress() const {
    if (isDone()) {
        return 1.0f;
    }
    return ulTotal_ > 0 ? static_cast<float>(ulNow_) / static_cast<float>(ulTotal_) : 0.0f;
}

std::string WebRequest::GetResponseHeader(std::string_view name) const {
    for (const auto& [key, value] : responseHeaders_) {
        if (EqualsNoCase(key, name)) {
            return value;
        }
    }
    return {};
}

void WebRequest::Finish(int curlCode) {
    auto code = static_cast<CURLcode>(curlCode);
    curl_easy_getinfo(static_cast<CURL*>(easy_), CURLINFO_RESPONSE_CODE, &responseCode_);
    if (code == CURLE_WRITE_ERROR && !handler_->error().empty()) {
        Fail(Result::DataProcessingError, handler_->error());
        return;
    }
    if (code == CURLE_OPERATION_TIMEDOUT) {
        Fail(Result::ConnectionError, "Request timeout");
        return;
    }
    if (code != CURLE_OK) {
        Fail(Result::ConnectionError, errorBuffer_[0] ? std::string(errorBuffer_) : curl_easy_strerror(code));
        return;
    }
    EnsureBegun();
    if (responseCode_ >= 400) {
        handler_->Complete(false);
        handler_->done_ = true;
        result_ = Result::ProtocolError;
        error_ = statusLine_.empty() ? "HTTP/1.1 " + std::to_string(responseCode_) : statusLine_;
        return;
    }
    handler_->Complete(true);
    handler_->done_ = true;
    completing_ = handler_->Completing();
    if (!completing_) {
        Settle();
    }
}

void WebRequest::Settle() {
    completing_ = false;
    if (!handler_->error().empty()) {
        result_ = Result::DataProcessingError;
        error_ = handler_->error();
        return;
    }
    result_ = Result::Success;
}

void WebRequest::Fail(Result result, std::string text) {
    if (handler_ && !handler_->done_) {
        handler_->Complete(false);
        handler_->done_ = true;
    }
    result_ = result;
    error_ = std::move(text);
}

void WebRequest::Abort() {
    if (!sent_ || isDone()) {
        return;
    }
    WebRequestSystem::Remove(this);
    Fail(Result::ConnectionError, "Request aborted");
}

void WebRequest::Dispose() {
    Abort();
    disposed_ = true;
    handler_.reset();
}

} // namespace engine
