#pragma once
// Shows an atlas image by image id in the UI image beside it, through AsyncImageLoadManager. Holds
// at most one reference at a time (while `_loaded`); a new request cancels a pending one.
#include "engine/core/Component.h"
#include "engine/core/SerializedFields.h"
#include "engine/ui/Image.h"
#include "resources/AsyncImageLoadManager.h"

#include <string>

namespace Zor {

class AsyncImage : public engine::Behaviour {
    ZOR_OBJECT(AsyncImage, engine::Behaviour, "Zor.AsyncImage")
public:
    bool autoUnload() const { return _autoUnload; }
    void SetAutoUnload(bool value) { _autoUnload = value; }
    engine::Image* image();
    const std::string& imageId() const { return _imageId; }
    void SetImageId(const std::string& id);

    void LoadImage();
    void UnloadSprite();
    bool loaded() const { return _loaded; }
    int loadSerial() const { return _loadSerial; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void DeclareFields(engine::SerializedFields::Declarer<AsyncImage>& f) {
        f.Field("_autoUnload", &AsyncImage::_autoUnload).Field("_imageId", &AsyncImage::_imageId);
    }

private:
    void ClearImage();
    bool OnLoaded(engine::Sprite* sprite);

    bool _autoUnload = false;
    engine::Ref<engine::Image> _image;
    std::string _imageId;
    int _loadSerial = 0;
    bool _loaded = false;
};

} // namespace Zor
