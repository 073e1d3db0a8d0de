#include "resources/UrlImage.h"

#include "engine/assets/BuiltinTextures.h"
#include "engine/core/Log.h"
#include "engine/web/DownloadHandlerTexture.h"
#include "resources/UrlAssetLoadManager.h"

namespace Zor {

engine::Texture* UrlImage::emptyTexture() const {
    return _emptyTexture ? _emptyTexture.get() : engine::BuiltinTextures::black();
}

engine::RawImage* UrlImage::rawImage() {
    if (!_rawImage) {
        _rawImage = GetComponent<engine::RawImage>();
    }
    return _rawImage.get();
}

void UrlImage::ClearImage() {
    if (auto* raw = rawImage()) {
        raw->SetTexture(emptyTexture());
    }
}

void UrlImage::SetUrl(const std::string& url) {
    if (url == _url) {
        return;
    }
    _url = url;
    ClearImage();
    UrlAssetLoadManager* manager = UrlAssetLoadManager::Instance();
    if (_loadSerial > 0 && manager) {
        manager->CancelLoadAsset(_loadSerial);
    }
    _loadSerial = 0;
    if (!_url.empty() && manager) {
        engine::Ref<UrlImage> self(this);
        _loadSerial = manager->LoadAsset(
            _url, UrlAssetType::Texture,
            UrlAssetLoadManager::UrlAssetLoadCallback::FromFunction(
                [self](int serial, engine::Object* answer) {
                    auto* req = engine::Cast<engine::WebRequest>(answer);
                    if (!req) {
                        return;
                    }
                    if (self) {
                        self->OnTexture(serial, req);
                    } else if (auto* h = req->handler<engine::DownloadHandlerTexture>(); h && h->texture()) {
                        engine::Object::Destroy(h->texture());
                    }
                }));
    }
}

void UrlImage::OnTexture(int serial, engine::WebRequest* req) {
    auto* handler = req->handler<engine::DownloadHandlerTexture>();
    engine::Texture2D* tex = handler ? handler->texture() : nullptr;
    if (serial != _loadSerial) {
        if (tex) {
            engine::Object::Destroy(tex); // nobody takes an answer for an older url
        }
        return;
    }
    if (req->isHttpError() || req->isNetworkError()) {
        engine::Log::Warning("{0}", req->error());
    } else if (tex) {
        if (_texture && _texture.get() != tex) {
            engine::Object::Destroy(_texture.get());
        }
        _texture = tex;
        if (auto* raw = rawImage()) {
            raw->SetTexture(tex);
        }
    }
    _loadSerial = 0;
}

void UrlImage::OnDestroy() {
    if (_loadSerial > 0) {
        if (auto* manager = UrlAssetLoadManager::Instance()) {
            manager->CancelLoadAsset(_loadSerial);
        }
    }
    if (_texture) {
        engine::Object::Destroy(_texture.get());
    }
}

} // namespace Zor
