#include "ui/imagefx/UIExternImage.h"

#include "engine/assets/BuiltinTextures.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectStore.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

namespace Zor {

void UIExternImage::DeclareFields(engine::SerializedFields::Declarer<UIExternImage>& f) {
    f.Field("_path", &UIExternImage::_path);
}

engine::RawImage* UIExternImage::rawImage() {
    if (!_rawImage) {
        _rawImage = GetComponent<engine::RawImage>();
    }
    return _rawImage.get();
}

engine::Texture2D* UIExternImage::texture() {
    if (!_texture) {
        _texture = engine::ObjectStore::Create<engine::Texture2D>(1, 1);
    }
    return _texture.get();
}

void UIExternImage::SetPath(const std::string& path) {
    _path = path;
    ClearImage();
    LoadImage();
}

void UIExternImage::ClearImage() {
    if (engine::RawImage* raw = rawImage()) {
        raw->SetTexture(engine::BuiltinTextures::black());
    }
}

bool UIExternImage::LoadImage() {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(_path, ec);
    if (ec) {
        engine::Log::Warning("UIExternImage: can't read \"{}\"", _path);
        return false;
    }
    if (size > kMaxFileBytes) {
        engine::Log::Warning("UIExternImage: \"{}\" is {} bytes, more than {}", _path, size, kMaxFileBytes);
        return false;
    }
    std::ifstream in(_path, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof()) {
        engine::Log::Warning("UIExternImage: can't read \"{}\"", _path);
        return false;
    }
    if (!texture()->LoadImage(bytes, true)) {
        engine::Log::Warning("UIExternImage: \"{}\" is not an image that can be shown", _path);
        return false;
    }
    if (engine::RawImage* raw = rawImage()) {
        raw->SetTexture(_texture.get());
    }
    return true;
}

void UIExternImage::OnDestroy() {
    if (_texture) {
        engine::Object::DestroyImmediate(_texture.get());
    }
    _texture = nullptr;
}

} // namespace Zor
