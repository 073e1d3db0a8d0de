#include "resources/UrlAssetLoadManager.h"

#include "engine/core/Log.h"
#include "engine/web/DownloadHandlerAssetBundle.h"
#include "engine/web/DownloadHandlerAudioClip.h"
#include "engine/web/DownloadHandlerTexture.h"

namespace Zor {

namespace {
int s_LoadSerial = 0;
engine::Ref<UrlAssetLoadManager>& TheInstance() {
    static engine::Ref<UrlAssetLoadManager> instance;
    return instance;
}

std::shared_ptr<engine::WebRequest> MakeRequest(const std::string& url, UrlAssetType type) {
    switch (type) {
    case UrlAssetType::AssetBundle:
        return engine::WebRequestAssetBundle::GetAssetBundle(url);
    case UrlAssetType::AudioClip:
        return engine::WebRequestMultimedia::GetAudioClip(url, engine::AudioType::Unknown);
    case UrlAssetType::Texture:
        return engine::WebRequestTexture::GetTexture(url, true);
    }
    return engine::WebRequest::Get(url); // an unknown kind gets the plain body
}
} // namespace

UrlAssetLoadManager::UrlAssetLoadManager() {
    if (!TheInstance()) {
        TheInstance() = this;
    }
}

UrlAssetLoadManager* UrlAssetLoadManager::Instance() {
    return TheInstance().get();
}

int UrlAssetLoadManager::IncreaseLoadSerial() {
    return ++s_LoadSerial;
}

int UrlAssetLoadManager::LoadAsset(const std::string& url, UrlAssetType assetType,
                                   UrlAssetLoadCallback callback) {
    UrlAssetLoadTask task{IncreaseLoadSerial(), url, assetType, std::move(callback)};
    _taskList.push_back(std::move(task));
    return _taskList.back().serial;
}

void UrlAssetLoadManager::CancelLoadAsset(int serial) {
    for (auto it = _taskList.begin(); it != _taskList.end(); ++it) {
        if (it->serial == serial) {
            _taskList.erase(it);
            return;
        }
    }
}

void UrlAssetLoadManager::Start() {
    StartCoroutine(CoLoad());
}

engine::Routine UrlAssetLoadManager::CoLoad() {
    while (true) {
        if (_taskList.empty()) {
            co_await engine::NextFrame{};
            continue;
        }
        UrlAssetLoadTask task = std::move(_taskList.front());
        _taskList.pop_front();
        if (!task.callback) {
            continue; // nobody to tell
        }
        auto req = MakeRequest(task.url, task.assetType);
        req->SetTimeout(requestTimeoutSeconds);
        co_await req->SendWebRequest();
        try {
            task.callback(task.serial, req.get());
        } catch (...) {
            engine::Log::CurrentException("UrlAssetLoadManager.CoLoad");
        }
        req->Dispose();
    }
}

} // namespace Zor
