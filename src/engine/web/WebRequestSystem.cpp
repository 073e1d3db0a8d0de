#include "engine/web/WebRequestSystem.h"

#include "engine/web/WebRequest.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace engine {

namespace {

struct Multi {
    CURLM* handle = nullptr;
    std::vector<std::shared_ptr<WebRequest>> active;
    std::vector<std::shared_ptr<WebRequest>> completing; // transfer done, handler still at work
    ~Multi() {
        if (handle) {
            curl_multi_cleanup(handle);
        }
    }
};

Multi& TheMulti() {
    static Multi multi;
    if (!multi.handle) {
        WebRequestSystem::EnsureCurlInitialised();
        multi.handle = curl_multi_init();
        if (!multi.handle) {
            throw std::runtime_error("WebRequestSystem: cannot create the transfer loop");
        }
    }
    return multi;
}

} // namespace

void WebRequestSystem::EnsureCurlInitialised() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

void WebRequestSystem::Add(std::shared_ptr<WebRequest> request) {
    Multi& m = TheMulti();
    if (curl_multi_add_handle(m.handle, static_cast<CURL*>(request->easy_)) != CURLM_OK) {
        request->Fail(WebRequest::Result::ConnectionError, "Cannot start the request");
        return;
    }
    m.active.push_back(std::move(request));
}

void WebRequestSystem::Remove(WebRequest* request) {
    Multi& m = TheMulti();
    auto is = [&](auto& r) {
        return r.get() == request;
    };
    if (auto c = std::find_if(m.completing.begin(), m.completing.end(), is); c != m.completing.end()) {
        auto keep = *c;
        m.completing.erase(c);
        request->completing_ = false;
        return;
    }
    auto it = std::find_if(m.active.begin(), m.active.end(), is);
    if (it == m.active.end()) {
        return;
    }
    auto keep = *it; // the request may be held by nobody else
    m.active.erase(it);
    curl_multi_remove_handle(m.handle, static_cast<CURL*>(request->easy_));
}

void WebRequestSystem::Poll() {
    Multi& m = TheMulti();
    for (std::size_t i = 0; i < m.completing.size();) {
        auto request = m.completing[i];
        if (request->handler_->Completing()) {
            ++i;
            continue;
        }
        m.completing.erase(m.completing.begin() + static_cast<std::ptrdiff_t>(i));
        request->Settle();
    }
    if (m.active.empty()) {
        return;
    }
    int running = 0;
    curl_multi_perform(m.handle, &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(m.handle, &left)) {
        if (msg->msg != CURLMSG_DONE) {
            continue;
        }
        CURL* easy = msg->easy_handle;
        CURLcode code = msg->data.result;
        auto it = std::find_if(m.active.begin(), m.active.end(), [&](auto& r) { return r->easy_ == easy; });
        if (it == m.active.end()) {
            curl_multi_remove_handle(m.handle, easy);
            continue;
        }
        auto request = *it;
        m.active.erase(it);
        curl_multi_remove_handle(m.handle, easy);
        request->Finish(static_cast<int>(code));
        if (request->completing_) {
            m.completing.push_back(std::move(request));
        }
    }
}

void WebRequestSystem::Shutdown() {
    Multi& m = TheMulti();
    auto active = m.active;
    active.insert(active.end(), m.completing.begin(), m.completing.end());
    for (auto& r : active) {
        r->Abort();
    }
    // Closes the kept-alive connections as well; the next request makes a fresh loop.
    curl_multi_cleanup(m.handle);
    m.handle = nullptr;
}

std::size_t WebRequestSystem::ActiveCount() {
    return TheMulti().active.size() + TheMulti().completing.size();
}

} // namespace engine
