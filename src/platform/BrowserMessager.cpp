#include "platform/BrowserMessager.h"

#include "core/util/Utility.h"
#include "engine/core/GameObject.h"

namespace Zor {

engine::WebViewObject* BrowserMessager::View() const {
    engine::WebView* component = webView.get();
    return component ? component->view() : nullptr;
}

std::string BrowserMessager::openUrl() const {
    const engine::WebViewObject* view = View();
    return view ? view->GetURL() : _openUrl;
}

void BrowserMessager::SetOpenUrl(const std::string& url) {
    _openUrl = url;
    if (engine::WebViewObject* view = View(); view && view->IsInitialized()) {
        Subscribe(view);
        OpenWebUrl();
    } else if (settingUp_) {
        webView->SetInitialUrl(_openUrl);
    } else if (subscription_ == 0) {
        StartCoroutine(CoSetUp());
    }
}

void BrowserMessager::OpenWebUrl() {
    if (engine::WebViewObject* view = View()) {
        view->LoadURL(_openUrl);
    }
}

void BrowserMessager::GoBack() {
    if (engine::WebViewObject* view = View()) {
        view->GoBack();
    }
}

void BrowserMessager::GoForward() {
    if (engine::WebViewObject* view = View()) {
        view->GoForward();
    }
}

void BrowserMessager::Refresh() {
    if (engine::WebViewObject* view = View()) {
        view->Reload();
    }
}

void BrowserMessager::OnEnable() {
    if (!webView) {
        webView = GetComponent<engine::WebView>();
    }
}

engine::Routine BrowserMessager::CoSetUp() {
    if (!webView) {
        engine::Log::Warning("BrowserMessager: no web view on {0}", gameObject()->name());
        co_return;
    }
    settingUp_ = true;
    webView->SetInitialUrl(_openUrl);
    co_await engine::WaitUntil{[this] {
        return !webView || webView->IsInitialized();
    }};
    settingUp_ = false;
    if (webView) {
        Subscribe(webView->view());
    }
}

void BrowserMessager::Subscribe(engine::WebViewObject* view) {
    if (subscription_) {
        return;
    }
    subscribedView_ = view;
    subscription_ = view->AddUrlChangedListener([this](const std::string&) { onUrlChangeCallback(); });
}

void BrowserMessager::OnDestroy() {
    // The view lives as long as its component; unsubscribe only from a view still there.
    if (subscription_ && View() == subscribedView_ && subscribedView_) {
        subscribedView_->RemoveUrlChangedListener(subscription_);
    }
    subscription_ = 0;
    subscribedView_ = nullptr;
    Utility::DestoryDelegate(onUrlChangeCallback.Erased());
    onUrlChangeCallback = nullptr;
}

} // namespace Zor
