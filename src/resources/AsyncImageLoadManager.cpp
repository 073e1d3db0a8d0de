#include "resources/AsyncImageLoadManager.h"

#include "engine/core/Log.h"
#include "engine/core/ObjectStore.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteAtlas.h"

#include <vector>

namespace Zor {

namespace {
engine::Ref<AsyncImageLoadManager>& TheInstance() {
    static engine::Ref<AsyncImageLoadManager> instance;
    return instance;
}
} // namespace

AsyncImageLoadManager::AsyncImageLoadManager() : _assetLoadManager(&AssetLoadManager::Instance()) {
    if (!TheInstance()) {
        TheInstance() = this;
    }
}

AsyncImageLoadManager::~AsyncImageLoadManager() {
    while (!_imageTaskList.Empty()) {
        delete _imageTaskList.PopBack();
    }
}

AsyncImageLoadManager* AsyncImageLoadManager::Instance() {
    return TheInstance().get();
}

std::optional<std::pair<std::string, std::string>>
AsyncImageLoadManager::SplitImageId(const std::string& imageId) {
    std::vector<std::string> parts(1);
    for (char c : imageId) {
        if (c == '@' || c == '/') {
            parts.emplace_back();
        } else {
            parts.back() += c;
        }
    }
    if (parts.size() < 2) {
        return std::nullopt;
    }
    std::string assetId = parts.back() + "@";
    for (std::size_t i = 1; i < parts.size(); ++i) {
        assetId += (i > 1 ? "/" : "") + parts[i];
    }
    return std::make_pair(parts[0], assetId);
}

std::shared_ptr<InternalAsyncImageLoadTask>
AsyncImageLoadManager::FindEntry(const std::string& imageId) const {
    auto it = _internalImageTaskDic.find(imageId);
    return it == _internalImageTaskDic.end() ? nullptr : it->second;
}

int AsyncImageLoadManager::Load(const std::string& imageId, AsyncImageLoadCallback loadCallback) {
    if (!loadCallback) {
        engine::Log::Error("AsyncImageLoadManager:No Load Callback!!");
        return 0;
    }
    std::unique_ptr<AsyncImageLoadTask> task = _imageLoadTaskCache.Alloc();
    task->imageId = imageId;
    auto entry = FindEntry(imageId);
    if (entry) {
        ++entry->refCount;
    } else {
        entry = std::make_shared<InternalAsyncImageLoadTask>();
        if (auto split = SplitImageId(imageId)) {
            entry->imageName = split->first;
            entry->assetId = split->second;
            entry->atlasAssetTask = _assetLoadManager->LoadAsset<engine::SpriteAtlas>(entry->assetId);
        } else {
            entry->imageName = imageId;
            entry->errorStr =
                engine::Format("AsyncImageLoadManager:Invalid Image Id !! imageId = {0}", imageId);
            engine::Log::Error("{0}", *entry->errorStr);
        }
        _internalImageTaskDic[imageId] = entry;
    }
    task->loadCallback = std::move(loadCallback);
    task->internalTask = std::move(entry);
    task->serial = ++_topSerial;
    task->image.reset();
    const int serial = task->serial;
    _imageTaskList.Add(task.release());
    return serial;
}

void AsyncImageLoadManager::CancelLoad(int serial) {
    for (int i = 0; i < _imageTaskList.Size(); ++i) {
        AsyncImageLoadTask* task = _imageTaskList.GetAt(i);
        if (task->serial == serial) {
            task->loadCallback = nullptr;
            return;
        }
    }
}

bool AsyncImageLoadManager::IsReady(InternalAsyncImageLoadTask& entry) {
    if (entry.image || entry.errorStr) {
        return true;
    }
    if (!_assetLoadManager->IsLoadTaskDone(entry.atlasAssetTask)) {
        return false;
    }
    auto* atlas = engine::Cast<engine::SpriteAtlas>(entry.atlasAssetTask->asset.get());
    if (!atlas) {
        entry.errorStr = engine::Format("AsyncImageLoadManager:No Asset !! assetId = {0}, imageName = {1}",
                                        entry.assetId, entry.imageName);
        engine::Log::Error("{0}", *entry.errorStr);
        return true;
    }
    engine::Sprite* sprite = atlas->GetSprite(entry.imageName);
    entry.image = sprite;
    if (!sprite) {
        return true;
    }
    auto& reserves = entry.atlasAssetTask->reserves;
    for (std::size_t i = 0; i < reserves.size(); ++i) {
        if (reserves[i] && reserves[i]->mainTexture() == sprite->texture()) {
            entry.useMatIndex = static_cast<int>(i);
            return true;
        }
    }
    auto* material = engine::ObjectStore::Create<engine::Material>(engine::Shader::Find("Zor/UI/Default"));
    material->SetMainTexture(sprite->texture());
    reserves.push_back(engine::Ref<engine::Material>(material));
    entry.useMatIndex = static_cast<int>(reserves.size()) - 1;
    return true;
}

void AsyncImageLoadManager::Deliver(AsyncImageLoadTask& task) {
    engine::Material* material = nullptr;
    if (const auto& atlasTask = task.internalTask->atlasAssetTask) {
        const int index = task.internalTask->useMatIndex;
        if (index >= 0 && index < static_cast<int>(atlasTask->reserves.size())) {
            material = atlasTask->reserves[static_cast<std::size_t>(index)].get();
        }
    }
    const bool kept = task.loadCallback && task.loadCallback(task.image.get(), task.imageId, material);

    if (!kept) {
        Unload(task.imageId);
    }
}

void AsyncImageLoadManager::Update() {
    for (int i = 0; i < _imageTaskList.Size();) {
        AsyncImageLoadTask* task = _imageTaskList.GetAt(i);
        if (!IsReady(*task->internalTask)) {
            ++i;
            continue;
        }
        task->image = task->internalTask->image;
        _imageTaskList.RemoveAt(i); // the last request moves here and is examined next
        std::unique_ptr<AsyncImageLoadTask> owned(task);
        Deliver(*owned);
        *owned = AsyncImageLoadTask{};
        _imageLoadTaskCache.Free(std::move(owned));
    }
}

void AsyncImageLoadManager::Unload(const std::string& imageId) {
    auto entry = FindEntry(imageId);
    if (!entry) {
        return;
    }
    if (--entry->refCount > 0) {
        return;
    }
    if (engine::Sprite* sprite = entry->image.get()) {
        engine::Object::DestroyImmediate(sprite);
    }
    entry->useMatIndex = 0;
    if (entry->atlasAssetTask) {
        _assetLoadManager->UnloadAsset(entry->assetId);
    }
    _internalImageTaskDic.erase(imageId);
}

} // namespace Zor
