#include "engine/render/RenderTexture.h"

#include "engine/core/Log.h"
#include "engine/core/ObjectStore.h"
#include "engine/math/Color32.h"
#include "engine/render/ImageCodec.h"

#include <algorithm>

namespace engine {

namespace {

struct Pool {
    std::vector<Ref<RenderTexture>> free; // released, ready for reuse
    RenderTexture::PoolStats stats;
};

Pool& P() {
    static Pool p;
    return p;
}

// Empty: every format is supported.
std::vector<RenderTextureFormat>& SupportedFormats() {
    static std::vector<RenderTextureFormat> formats;
    return formats;
}

} // namespace

std::string_view EnumName(RenderTextureFormat format) {
    switch (format) {
    case RenderTextureFormat::ARGB32:
        return "ARGB32";
    case RenderTextureFormat::Depth:
        return "Depth";
    case RenderTextureFormat::ARGBHalf:
        return "ARGBHalf";
    case RenderTextureFormat::Default:
        return "Default";
    case RenderTextureFormat::DefaultHDR:
        return "DefaultHDR";
    case RenderTextureFormat::ARGBFloat:
        return "ARGBFloat";
    case RenderTextureFormat::R8:
        return "R8";
    case RenderTextureFormat::RGB111110Float:
        return "RGB111110Float";
    }
    return "Unknown";
}

RenderTexture::RenderTexture(int width, int height, int depth, RenderTextureFormat format)
    : Texture(std::max(width, 0), std::max(height, 0)), depth_(depth), format_(format),
      pixels_(static_cast<std::size_t>(this->width()) * static_cast<std::size_t>(this->height())) {
    SetName("RenderTexture");
}

std::size_t RenderTexture::Index(int x, int y) const {
    x = std::clamp(x, 0, width() - 1);
    y = std::clamp(y, 0, height() - 1);
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width()) + static_cast<std::size_t>(x);
}

Color RenderTexture::GetPixel(int x, int y) const {
    return pixels_.empty() ? Color{} : pixels_[Index(x, y)];
}

void RenderTexture::SetPixel(int x, int y, const Color& color) {
    if (!pixels_.empty()) {
        pixels_[Index(x, y)] = color;
    }
}

void RenderTexture::Fill(const Color& color) {
    std::fill(pixels_.begin(), pixels_.end(), color);
}

void RenderTexture::FillRect(const RectInt& r, const Color& color) {
    const int x0 = std::clamp(r.xMin(), 0, width());
    const int x1 = std::clamp(r.xMax(), x0, width());
    const int y0 = std::clamp(r.yMin(), 0, height());
    const int y1 = std::clamp(r.yMax(), y0, height());
    for (int y = y0; y < y1; ++y) {
        const auto row = pixels_.begin() + static_cast<std::ptrdiff_t>(Index(0, y));
        std::fill(row + x0, row + x1, color);
    }
}

std::vector<std::uint8_t> RenderTexture::EncodeToPNG() const {
    if (pixels_.empty()) {
        return {};
    }
    std::vector<Color32> bytes(pixels_.begin(), pixels_.end());
    return image::EncodePng(width(), height(), bytes, true);
}

bool RenderTexture::SupportsFormat(RenderTextureFormat format) {
    const auto& formats = SupportedFormats();
    return formats.empty() || std::find(formats.begin(), formats.end(), format) != formats.end();
}

void RenderTexture::SetSupportedFormats(std::vector<RenderTextureFormat> formats) {
    SupportedFormats() = std::move(formats);
}

RenderTexture* RenderTexture::GetTemporary(int width, int height, int depthBuffer,
                                           RenderTextureFormat format) {
    Pool& pool = P();
    pool.stats.requests.push_back({width, height, depthBuffer, format});
    RenderTexture* found = nullptr;
    std::erase_if(pool.free, [](const Ref<RenderTexture>& r) { return !r; });
    for (auto it = pool.free.begin(); it != pool.free.end(); ++it) {
        RenderTexture* t = it->get();
        if (t->width() == width && t->height() == height && t->depth_ == depthBuffer &&
            t->format_ == format) {
            found = t;
            pool.free.erase(it);
            break;
        }
    }
    if (!found) {
        found = ObjectStore::Create<RenderTexture>(width, height, depthBuffer, format);
        found->SetName("TempBuffer");
        found->pooled_ = true;
    }
    found->temporaryOut_ = true;
    ++pool.stats.live;
    pool.stats.peak = std::max(pool.stats.peak, pool.stats.live);
    return found;
}

void RenderTexture::ReleaseTemporary(RenderTexture* texture) {
    if (!texture) {
        return;
    }
    if (!texture->pooled_ || !texture->temporaryOut_) {
        Log::Error("RenderTexture.ReleaseTemporary: {0} is not a temporary texture in use", texture->name());
        return;
    }
    texture->temporaryOut_ = false;
    Pool& pool = P();
    --pool.stats.live;
    pool.free.emplace_back(texture);
}

const RenderTexture::PoolStats& RenderTexture::TemporaryStats() {
    return P().stats;
}

void RenderTexture::ResetTemporaryStats() {
    P().stats = {};
}

void RenderTexture::ReleaseUnusedTemporaries() {
    auto free = std::move(P().free);
    P().free.clear();
    for (auto& r : free) {
        if (RenderTexture* t = r.get()) {
            Object::DestroyImmediate(t);
        }
    }
}

} // namespace engine
