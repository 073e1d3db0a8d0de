#pragma once
// The view of an embedded web view: the page it shows, its history and its URL-changed event.
//
// A desktop player renders no pages; the view keeps the real navigation state (current URL,
// back and forward history, reloads), so everything the host does with it can be observed,
// and, when asked to, hands each loaded URL to the system's open-URL request.
#include <functional>
#include <string>
#include <vector>

namespace engine {

class WebViewObject {
public:
    using UrlChanged = std::function<void(const std::string& url)>;

    bool IsInitialized() const { return initialized_; }
    const std::string& GetURL() const { return url_; }

    // A page load asked by the host: a new history entry after the current one.
    void LoadURL(const std::string& url);
    bool CanGoBack() const { return index_ > 0; }
    bool CanGoForward() const { return index_ + 1 < static_cast<int>(history_.size()); }
    void GoBack();
    void GoForward();
    void Reload() { ++reloads_; }

    // The page navigated by itself (the user followed a link, a script or a redirect).
    void Navigated(const std::string& url) { Push(url, false); }

    int AddUrlChangedListener(UrlChanged listener);
    void RemoveUrlChangedListener(int id);
    std::size_t listenerCount() const;

    // Desktop: hand every URL the host loads to Application::OpenURL as well.
    void SetOpenInSystemBrowser(bool open) { openInSystem_ = open; }

    const std::vector<std::string>& history() const { return history_; }
    int reloadCount() const { return reloads_; }

private:
    friend class WebView;
    void MarkInitialized() { initialized_ = true; }
    void Push(const std::string& url, bool hostLoad);
    void MoveTo(int index);
    void Raise();

    struct Listener {
        int id;
        UrlChanged fn;
    };
    bool initialized_ = false;
    bool openInSystem_ = false;
    std::string url_;
    std::vector<std::string> history_;
    int index_ = -1;
    int reloads_ = 0;
    std::vector<Listener> listeners_;
    int nextId_ = 1;
};

} // namespace engine
