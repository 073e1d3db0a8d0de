#include "engine/render/TextureSampler.h"

#include "engine/render/RenderTexture.h"

#include <algorithm>
#include <cmath>

namespace engine {

TextureSampler::TextureSampler(const Texture* texture, Addressing addressing, const Color& missing)
    : texture_(texture), addressing_(addressing), missing_(missing) {
    if (!texture) {
        return;
    }
    if (const auto* rt = Cast<RenderTexture>(const_cast<Texture*>(texture))) {
        floatPixels_ = rt->pixels();
    } else if (const auto* t2 = Cast<Texture2D>(const_cast<Texture*>(texture))) {
        if (t2->pixels().empty()) {
            return;
        }
        bytePixels_ = t2->pixels();
        format_ = t2->format();
    } else {
        return;
    }
    width_ = texture->width();
    height_ = texture->height();
    point_ = texture->filterMode == FilterMode::Point;
    if (bytePixels_.empty() &&
        floatPixels_.size() != static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_)) {
        floatPixels_ = {};
        width_ = height_ = 0;
    }
}

int TextureSampler::Address(int v, int size) const {
    if (v >= 0 && v < size) {
        return v;
    }
    const TextureWrapMode mode =
        addressing_ == Addressing::Clamp ? TextureWrapMode::Clamp : texture_->wrapMode;
    switch (mode) {
    case TextureWrapMode::Repeat:
        return ((v % size) + size) % size;
    case TextureWrapMode::Mirror: {
        const int period = 2 * size;
        const int m = ((v % period) + period) % period;
        return m < size ? m : period - 1 - m;
    }
    case TextureWrapMode::MirrorOnce:
        return std::clamp(v < 0 ? -v - 1 : v, 0, size - 1);
    case TextureWrapMode::Clamp:
        break;
    }
    return std::clamp(v, 0, size - 1);
}

Color TextureSampler::Read(int x, int y) const {
    const std::size_t index =
        static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
    if (bytePixels_.empty()) {
        return floatPixels_[index];
    }
    return Texture2D::AsRead(bytePixels_[index], format_);
}

Color TextureSampler::Texel(int x, int y) const {
    if (empty()) {
        return missing_;
    }
    return Read(Address(x, width_), Address(y, height_));
}

Color TextureSampler::Nearest(const Vector2& uv) const {
    if (empty()) {
        return missing_;
    }
    const float fx = std::floor(uv.x * static_cast<float>(width_));
    const float fy = std::floor(uv.y * static_cast<float>(height_));
    if (!std::isfinite(fx) || !std::isfinite(fy)) {
        return missing_;
    }
    // Far outside the texture every addressing mode lands on a texel; keep the numbers small.
    const auto limit = [](float v) {
        return static_cast<int>(std::clamp(v, -1.0e8f, 1.0e8f));
    };
    return Texel(limit(fx), limit(fy));
}

Color TextureSampler::Bilinear(const Vector2& uv) const {
    if (empty()) {
        return missing_;
    }
    const float sx = uv.x * static_cast<float>(width_) - 0.5f;
    const float sy = uv.y * static_cast<float>(height_) - 0.5f;
    if (!std::isfinite(sx) || !std::isfinite(sy)) {
        return missing_;
    }
    const float x0f = std::floor(std::clamp(sx, -1.0e8f, 1.0e8f));
    const float y0f = std::floor(std::clamp(sy, -1.0e8f, 1.0e8f));
    const float tx = std::clamp(sx - x0f, 0.0f, 1.0f);
    const float ty = std::clamp(sy - y0f, 0.0f, 1.0f);
    const int x0 = static_cast<int>(x0f);
    const int y0 = static_cast<int>(y0f);
    const Color c00 = Texel(x0, y0);
    const Color c10 = Texel(x0 + 1, y0);
    const Color c01 = Texel(x0, y0 + 1);
    const Color c11 = Texel(x0 + 1, y0 + 1);
    const Color bottom = c00 + (c10 - c00) * tx;
    const Color top = c01 + (c11 - c01) * tx;
    return bottom + (top - bottom) * ty;
}

Color TextureSampler::Sample(const Vector2& uv) const {
    return point_ ? Nearest(uv) : Bilinear(uv);
}

} // namespace engine
