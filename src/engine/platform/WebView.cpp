#include "engine/platform/WebView.h"

namespace engine {

void WebView::Start() {
    view_ = std::make_unique<WebViewObject>();
}

void WebView::Update() {
    if (!view_ || view_->IsInitialized() || initFrames_ < 0) {
        return;
    }
    if (--initFrames_ <= 0) {
        CompleteInitialization();
    }
}

void WebView::CompleteInitialization() {
    if (!view_ || view_->IsInitialized()) {
        return;
    }
    view_->MarkInitialized();
    if (!initialUrl_.empty()) {
        view_->LoadURL(initialUrl_);
    }
}

} // namespace engine
