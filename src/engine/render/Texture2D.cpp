#include "engine/render/Texture2D.h"

#include "engine/core/Log.h"
#include "engine/render/ImageCodec.h"

#include <algorithm>

namespace engine {

namespace {

int Wrap(int v, int size, TextureWrapMode mode) {
    if (v >= 0 && v < size) {
        return v;
    }
    switch (mode) {
    case TextureWrapMode::Clamp:
        return std::clamp(v, 0, size - 1);
    case TextureWrapMode::Repeat:
        return ((v % size) + size) % size;
    case TextureWrapMode::Mirror: {
        const int period = 2 * size;
        const int m = ((v % period) + period) % period;
        return m < size ? m : period - 1 - m;
    }
    case TextureWrapMode::MirrorOnce:
        return std::clamp(v < 0 ? -v - 1 : v, 0, size - 1);
    }
    return 0;
}

} // namespace

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipChain)
    : Texture(std::max(width, 0), std::max(height, 0)), format_(format), mipChain_(mipChain),
      pixels_(static_cast<std::size_t>(this->width()) * static_cast<std::size_t>(this->height())) {}

std::size_t Texture2D::Index(int x, int y) const {
    x = Wrap(x, width(), wrapMode);
    y = Wrap(y, height(), wrapMode);
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width()) + static_cast<std::size_t>(x);
}

Color32 Texture2D::Read(std::size_t index) const {
    return AsRead(pixels_[index], format_);
}

Color Texture2D::GetPixel(int x, int y) const {
    if (pixels_.empty()) {
        return {};
    }
    return Read(Index(x, y));
}

void Texture2D::SetPixel(int x, int y, const Color& color) {
    if (pixels_.empty()) {
        return;
    }
    pixels_[Index(x, y)] = Color32(color);
}

std::vector<Color32> Texture2D::GetPixels32() const {
    std::vector<Color32> out(pixels_.size());
    for (std::size_t i = 0; i < pixels_.size(); ++i) {
        out[i] = Read(i);
    }
    return out;
}

void Texture2D::SetPixels32(std::span<const Color32> colors) {
    if (colors.size() != pixels_.size()) {
        Log::Error("Texture2D.SetPixels32: {0} colours given for a {1}x{2} texture", colors.size(), width(),
                   height());
        return;
    }
    std::copy(colors.begin(), colors.end(), pixels_.begin());
}

void Texture2D::Apply(bool /*updateMipmaps*/, bool makeNoLongerReadable) {
    ++uploadCount_;
    if (makeNoLongerReadable) {
        readable_ = false;
    }
}

bool Texture2D::LoadImage(std::span<const std::uint8_t> data, bool markNonReadable) {
    auto decoded = image::Decode(data);
    if (!decoded) {
        return false;
    }
    SetSize(decoded->width, decoded->height);
    format_ = decoded->jpeg ? TextureFormat::RGB24 : TextureFormat::RGBA32;
    pixels_ = std::move(decoded->pixels);
    readable_ = true;
    Apply(mipChain_, markNonReadable);
    return true;
}

std::vector<std::uint8_t> Texture2D::EncodeToPNG() const {
    if (!readable_ || pixels_.empty()) {
        return {};
    }
    return image::EncodePng(width(), height(), GetPixels32(), format_ != TextureFormat::RGB24);
}

} // namespace engine
