#pragma once
// URL downloads for the scripts and the URL image: one download at a time, in request order,
// each finished web request handed to its callback (valid during the call only: the manager
// disposes it right after). The first manager created is the instance. Main thread only; the
// downloads run in one routine started on the manager's first frame.
//
// Each request has a time-out (requestTimeoutSeconds), so a stalled server cannot block every
// later download; it reaches the callback as a network error like any other failure.
#include "bindings/Callbacks.h"
#include "engine/core/Component.h"
#include "engine/web/WebRequest.h"

#include <deque>
#include <memory>
#include <string>

namespace Zor {

enum class UrlAssetType : int { AssetBundle = 0, AudioClip = 1, Texture = 2 };

class UrlAssetLoadManager : public engine::Behaviour {
    ZOR_OBJECT(UrlAssetLoadManager, engine::Behaviour, "Zor.UrlAssetLoadManager")
public:
    // (serial, the finished web request: an engine::WebRequest).
    using UrlAssetLoadCallback = Callbacks::UrlAssetLoadManager_UrlAssetLoadCallback;

    struct UrlAssetLoadTask {
        int serial = 0;
        std::string url;
        UrlAssetType assetType = UrlAssetType::AssetBundle;
        UrlAssetLoadCallback callback;
    };

    UrlAssetLoadManager();
    static UrlAssetLoadManager* Instance();
    static UrlAssetLoadManager* instance() { return Instance(); }

    // The next serial, from the counter LoadAsset uses (shared by every manager).
    static int IncreaseLoadSerial();
    int LoadAsset(const std::string& url, UrlAssetType assetType, UrlAssetLoadCallback callback);
    // Removes a queued request; one in progress still calls back.
    void CancelLoadAsset(int serial);
    int queuedCount() const { return static_cast<int>(_taskList.size()); }

    int requestTimeoutSeconds = 60;

    void Start() override;

private:
    engine::Routine CoLoad();
    std::deque<UrlAssetLoadTask> _taskList;
};

} // namespace Zor
