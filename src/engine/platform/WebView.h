#pragma once
// The embedded web-view component. It creates its view when it starts and loads its initial
// URL there once the view has finished initialising, which takes `initializationFrames`
// frames (one on a desktop player; a negative count holds it until CompleteInitialization,
// for tests that need to act while the view is still starting).
#include "engine/core/Component.h"
#include "engine/platform/WebViewObject.h"

#include <memory>
#include <string>

namespace engine {

class WebView : public Behaviour {
    ZOR_OBJECT(WebView, Behaviour, "WebView")
public:
    const std::string& initialUrl() const { return initialUrl_; }
    void SetInitialUrl(std::string url) { initialUrl_ = std::move(url); }

    // Null until the component has started.
    WebViewObject* view() const { return view_.get(); }
    bool IsInitialized() const { return view_ && view_->IsInitialized(); }

    void SetInitializationFrames(int frames) { initFrames_ = frames; }
    void CompleteInitialization();

    void Start() override;
    void Update() override;

private:
    std::string initialUrl_;
    std::unique_ptr<WebViewObject> view_;
    int initFrames_ = 1;
};

} // namespace engine
