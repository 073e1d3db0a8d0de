#pragma once
// Shows a web page inside a UI panel: drives the web-view component beside it, opens the URL
// the scripts set, offers back, forward and reload, and tells the scripts when the page's URL
// changes.
//
// The first URL set before the view is initialised starts the set-up: the view starts on that
// URL and, once initialised, is subscribed to, exactly once; a URL set while the set-up runs
// becomes the start URL; later ones load at once (subscribing first when no set-up ran). The subscription
// ends when the panel goes.
#include "bindings/Callbacks.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/platform/WebView.h"

#include <string>

namespace Zor {

class BrowserMessager : public engine::Behaviour {
    ZOR_OBJECT(BrowserMessager, engine::Behaviour, "Zor.BrowserMessager")
public:
    // No arguments, no result: the new URL is read through openUrl.
    using OnUrlChangeCallback = Callbacks::BrowserMessager_OnUrlChangeCallback;

    engine::Ref<engine::WebView> webView;
    OnUrlChangeCallback onUrlChangeCallback;

    std::string openUrl() const;
    void SetOpenUrl(const std::string& url);

    void OpenWebUrl();
    void GoBack();
    void GoForward();
    void Refresh();

    bool subscribed() const { return subscription_ != 0; }

    void OnEnable() override;
    void OnDestroy() override;

private:
    engine::Routine CoSetUp();
    engine::WebViewObject* View() const;
    void Subscribe(engine::WebViewObject* view);

    std::string _openUrl;
    bool settingUp_ = false;
    int subscription_ = 0;
    engine::WebViewObject* subscribedView_ = nullptr;
};

} // namespace Zor
