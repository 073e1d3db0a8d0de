#pragma once
// Atlas images: turns an image id ("sprite@bundle/path/atlas") into a sprite of that atlas, one
// shared reference-counted entry per image id, with one material ("Zor/UI/Default") per atlas
// page shared by every image of that page. Answers arrive through the callback in a later
// per-frame step (never inside Load), not necessarily in request order. The first manager created
// is the instance. Main thread only.
//
// The image id is split at every "@" and "/" into p0 ... pn: the sprite is p0, the atlas is the
// asset pn of the bundle p1/.../pn. An id with neither "@" nor "/" names no atlas: it is refused
// with a log line and answered with a null sprite.
#include "base/CachedAllocator.h"
#include "base/QuickList.h"
#include "bindings/Callbacks.h"
#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "resources/AssetLoadManager.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Zor {

// True: the receiver keeps the reference and gives it back with Unload(imageId).
// (sprite or null, imageId, page material or null) -> keep.
using AsyncImageLoadCallback = Callbacks::AsyncImageLoadCallback;

class InternalAsyncImageLoadTask {
public:
    std::string assetId;
    std::string imageName;
    int refCount = 1;
    engine::Ref<engine::Sprite> image;
    std::optional<std::string> errorStr;
    std::shared_ptr<AssetLoadTask> atlasAssetTask;
    int useMatIndex = 0;
};

class AsyncImageLoadTask {
public:
    int serial = -1;
    std::string imageId;
    engine::Ref<engine::Sprite> image;
    AsyncImageLoadCallback loadCallback;
    std::shared_ptr<InternalAsyncImageLoadTask> internalTask;
};

class AsyncImageLoadManager : public engine::Behaviour {
    ZOR_OBJECT(AsyncImageLoadManager, engine::Behaviour, "Zor.AsyncImageLoadManager")
public:
    AsyncImageLoadManager();
    ~AsyncImageLoadManager() override;

    static AsyncImageLoadManager* Instance();

    // Serials 1, 2, 3 ...; 0 (logged, nothing taken) without a callback.
    int Load(const std::string& imageId, AsyncImageLoadCallback loadCallback);
    void CancelLoad(int serial);
    void Unload(const std::string& imageId);

    std::shared_ptr<InternalAsyncImageLoadTask> FindEntry(const std::string& imageId) const;
    int pendingCount() const { return _imageTaskList.Size(); }

    // "anniu04@atlas/elements2" -> sprite "anniu04", atlas asset id "elements2@atlas/elements2";
    // nothing for an id with neither "@" nor "/".
    static std::optional<std::pair<std::string, std::string>> SplitImageId(const std::string& imageId);

    void Update() override;

private:
    bool IsReady(InternalAsyncImageLoadTask& entry);
    void Deliver(AsyncImageLoadTask& task);

    AssetLoadManager* _assetLoadManager;
    QuickList<AsyncImageLoadTask*> _imageTaskList; // owned; recycled through _imageLoadTaskCache
    std::map<std::string, std::shared_ptr<InternalAsyncImageLoadTask>> _internalImageTaskDic;
    CachedAllocator<AsyncImageLoadTask> _imageLoadTaskCache{100};
    int _topSerial = 0;
};

} // namespace Zor
