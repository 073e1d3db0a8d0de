#pragma once
// Shows a picture downloaded from a URL in the raw image beside it, through UrlAssetLoadManager.
// An answer for an older url is ignored (and its texture destroyed); a texture replaced by a later
// download is destroyed then, not only when the component goes.
#include "engine/core/Component.h"
#include "engine/core/SerializedFields.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RawImage.h"
#include "engine/web/WebRequest.h"

#include <string>

namespace Zor {

class UrlImage : public engine::Behaviour {
    ZOR_OBJECT(UrlImage, engine::Behaviour, "Zor.UrlImage")
public:
    // The picture shown while nothing is loaded; the engine's black texture when unset.
    engine::Texture* emptyTexture() const;
    void SetEmptyTexture(engine::Texture* texture) { _emptyTexture = texture; }
    engine::RawImage* rawImage();
    const std::string& url() const { return _url; }
    void SetUrl(const std::string& url);
    void ClearImage();
    engine::Texture2D* texture() const { return _texture.get(); }
    int loadSerial() const { return _loadSerial; }

    void OnDestroy() override;

    static void DeclareFields(engine::SerializedFields::Declarer<UrlImage>& f) {
        f.Field("_emptyTexture", &UrlImage::_emptyTexture).Field("_url", &UrlImage::_url);
    }

private:
    void OnTexture(int serial, engine::WebRequest* req);

    engine::Ref<engine::Texture> _emptyTexture;
    std::string _url;
    engine::Ref<engine::Texture2D> _texture;
    engine::Ref<engine::RawImage> _rawImage;
    int _loadSerial = 0;
};

} // namespace Zor
