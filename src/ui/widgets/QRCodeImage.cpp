#include "ui/widgets/QRCodeImage.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectStore.h"
#include "engine/math/Color32.h"
#include "ui/widgets/QrCodeMatrix.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace Zor {

void QRCodeImage::DeclareFields(engine::SerializedFields::Declarer<QRCodeImage>& f) {
    f.Field("_width", &QRCodeImage::_width)
        .Field("_height", &QRCodeImage::_height)
        .Field("_code", &QRCodeImage::_code);
}

engine::Texture2D* QRCodeImage::texture() {
    if (!_texture) {
        _texture = engine::ObjectStore::Create<engine::Texture2D>(std::max(1, _width), std::max(1, _height),
                                                                  engine::TextureFormat::RGBA32, true);
    }
    return _texture.get();
}

void QRCodeImage::Start() {
    if (!_rawImage) {
        _rawImage = GetComponent<engine::RawImage>();
    }
    if (_rawImage) {
        _rawImage->SetTexture(texture());
    }
    Draw();
}

void QRCodeImage::SetCode(const std::string& code) {
    _code = code;
    Draw();
}

void QRCodeImage::Draw() {
    if (!engine::Application::isPlaying()) {
        return;
    }
    engine::Texture2D* tex = texture();
    const int width = tex->width();
    const int height = tex->height();
    const QrCodeMatrix matrix = QrCodeMatrix::Encode(_code, height, width);
    const engine::Color32 black{0, 0, 0, 255};
    const engine::Color32 white{255, 255, 255, 255};
    std::vector<engine::Color32> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int r = 0; r < height; ++r) {
        for (int c = 0; c < width; ++c) {
            pixels[static_cast<std::size_t>(r) * static_cast<std::size_t>(width) +
                   static_cast<std::size_t>(c)] = matrix.Get(r, c) ? black : white;
        }
    }
    tex->SetPixels32(pixels);
    tex->Apply();
}

void QRCodeImage::OnDestroy() {
    if (_texture) {
        engine::Object::DestroyImmediate(_texture.get());
    }
    _texture = nullptr;
}

} // namespace Zor
