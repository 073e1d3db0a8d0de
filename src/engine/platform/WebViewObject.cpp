#include "engine/platform/WebViewObject.h"

#include "engine/core/Application.h"

#include <algorithm>

namespace engine {

void WebViewObject::LoadURL(const std::string& url) {
    Push(url, true);
}

void WebViewObject::Push(const std::string& url, bool hostLoad) {
    history_.resize(static_cast<std::size_t>(index_ + 1));
    history_.push_back(url);
    index_ = static_cast<int>(history_.size()) - 1;
    if (hostLoad && openInSystem_) {
        Application::OpenURL(url);
    }
    if (url != url_) {
        url_ = url;
        Raise();
    }
}

void WebViewObject::GoBack() {
    if (CanGoBack()) {
        MoveTo(index_ - 1);
    }
}

void WebViewObject::GoForward() {
    if (CanGoForward()) {
        MoveTo(index_ + 1);
    }
}

void WebViewObject::MoveTo(int index) {
    index_ = index;
    if (history_[index] != url_) {
        url_ = history_[index];
        Raise();
    }
}

int WebViewObject::AddUrlChangedListener(UrlChanged listener) {
    const int id = nextId_++;
    listeners_.push_back({id, std::move(listener)});
    return id;
}

void WebViewObject::RemoveUrlChangedListener(int id) {
    std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
}

std::size_t WebViewObject::listenerCount() const {
    return listeners_.size();
}

void WebViewObject::Raise() {
    // A listener may remove itself or others: call a snapshot, skipping the removed.
    const auto snapshot = listeners_;
    const std::string url = url_;
    for (const auto& l : snapshot) {
        const bool live = std::any_of(listeners_.begin(), listeners_.end(),
                                      [&](const Listener& x) { return x.id == l.id; });
        if (live) {
            l.fn(url);
        }
    }
}

} // namespace engine
