#include "engine/render/PostProcessKernels.h"

#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/TextureSampler.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace engine::detail {

namespace {

using Sampler = TextureSampler;

Sampler Source(const BlitContext& ctx) {
    return Sampler(ctx.source, Sampler::Addressing::Clamp, Color::clear);
}

// A texture property of the pass's material; a missing one reads as transparent black.
Sampler Property(const BlitContext& ctx, const char* name) {
    return Sampler(ctx.material ? ctx.material->GetTexture(name) : nullptr, Sampler::Addressing::Clamp,
                   Color::clear);
}

float Float(const BlitContext& ctx, const char* name) {
    return ctx.material ? ctx.material->GetFloat(name) : 0.0f;
}

Vector4 Vector(const BlitContext& ctx, const char* name) {
    return ctx.material ? ctx.material->GetVector(name) : Vector4::zero;
}

// Writes f(uv, x, y) into every destination pixel; uv is the pixel centre.
template <typename F> void ForEachPixel(RenderTexture& destination, F&& f) {
    const int w = destination.width();
    const int h = destination.height();
    std::span<Color> out = destination.pixels();
    for (int y = 0; y < h; ++y) {
        const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(h);
        for (int x = 0; x < w; ++x) {
            const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(w);
            out[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)] =
                f(Vector2{u, v}, x, y);
        }
    }
}

struct Tap {
    int texel;
    float weight;
};

// The source texels under destination pixel `i` along one axis, each weighted by the share of
// the pixel it covers (a pixel narrower than a texel takes the texel under it).
std::vector<Tap> Footprint(int i, int destinationSize, int sourceSize) {
    const double scale = static_cast<double>(sourceSize) / static_cast<double>(destinationSize);
    const double from = i * scale;
    const double to = (i + 1) * scale;
    std::vector<Tap> taps;
    for (int t = static_cast<int>(std::floor(from)); t < static_cast<int>(std::ceil(to)); ++t) {
        const double covered = std::min<double>(t + 1, to) - std::max<double>(t, from);
        if (covered > 0) {
            taps.push_back({t, static_cast<float>(covered / (to - from))});
        }
    }
    return taps;
}

// The weighted mean of `texel(x, y)` over the footprint of every destination pixel.
template <typename F> void BoxReduce(const BlitContext& ctx, F&& texel) {
    const int sw = ctx.source->width();
    const int sh = ctx.source->height();
    RenderTexture& dst = *ctx.destination;
    std::vector<std::vector<Tap>> columns(static_cast<std::size_t>(dst.width()));
    for (int x = 0; x < dst.width(); ++x) {
        columns[static_cast<std::size_t>(x)] = Footprint(x, dst.width(), sw);
    }
    ForEachPixel(dst, [&](const Vector2&, int x, int y) {
        const std::vector<Tap> rows = Footprint(y, dst.height(), sh);
        Color sum;
        for (const Tap& row : rows) {
            for (const Tap& column : columns[static_cast<std::size_t>(x)]) {
                sum = sum + texel(column.texel, row.texel) * (row.weight * column.weight);
            }
        }
        return sum;
    });
}

// Pass 0: the bright part of each source texel (c * max(0, b - threshold) / b, b = its largest
// channel), averaged over the destination pixel's footprint (so one bright texel is never
// skipped, however large the reduction); alpha 1.
void Prefilter(const BlitContext& ctx) {
    const Sampler src = Source(ctx);
    const float threshold = Float(ctx, "_Threshold");
    BoxReduce(ctx, [&](int x, int y) {
        const Color c = src.Texel(x, y);
        const float b = std::max({c.r, c.g, c.b});
        const float k = std::max(0.0f, b - threshold) / std::max(b, 1e-5f);
        return Color{c.r * k, c.g * k, c.b * k, 1.0f};
    });
}

// Pass 1: the mean of the source texels under each destination pixel (for a halving, the 2 x 2
// box).
void DownSample(const BlitContext& ctx) {
    const Sampler src = Source(ctx);
    BoxReduce(ctx, [&](int x, int y) { return src.Texel(x, y); });
}

// Pass 2: a 3 x 3 tent (1 2 1) of bilinear source samples one source texel apart, plus _BaseTex
// at the same uv; alpha 1.
void UpSampleAdd(const BlitContext& ctx) {
    const Sampler src = Source(ctx);
    const Sampler base = Property(ctx, "_BaseTex");
    const float du = 1.0f / static_cast<float>(std::max(1, src.width()));
    const float dv = 1.0f / static_cast<float>(std::max(1, src.height()));
    static constexpr std::array<float, 3> kTent{0.25f, 0.5f, 0.25f};
    ForEachPixel(*ctx.destination, [&](const Vector2& uv, int, int) {
        Color sum;
        for (int j = -1; j <= 1; ++j) {
            for (int i = -1; i <= 1; ++i) {
                const float w =
                    kTent[static_cast<std::size_t>(i + 1)] * kTent[static_cast<std::size_t>(j + 1)];
                sum =
                    sum +
                    src.Bilinear({uv.x + static_cast<float>(i) * du, uv.y + static_cast<float>(j) * dv}) * w;
            }
        }
        const Color b = base.Bilinear(uv);
        return Color{sum.r + b.r, sum.g + b.g, sum.b + b.b, 1.0f};
    });
}

// Pass 3: a bilinear copy.
void Copy(const BlitContext& ctx) {
    const Sampler src = Source(ctx);
    ForEachPixel(*ctx.destination, [&](const Vector2& uv, int, int) { return src.Bilinear(uv); });
}

// Pass 4: _BaseTex + source * _Intensity; alpha of _BaseTex.
void Combine(const BlitContext& ctx) {
    const Sampler src = Source(ctx);
    const Sampler base = Property(ctx, "_BaseTex");
    const float intensity = Float(ctx, "_Intensity");
    ForEachPixel(*ctx.destination, [&](const Vector2& uv, int, int) {
        const Color b = base.Bilinear(uv);
        const Color s = src.Bilinear(uv);
        return Color{b.r + s.r * intensity, b.g + s.g * intensity, b.b + s.b * intensity, b.a};
    });
}

// Pass 5: the mean of 8 samples at uv + (c - uv) * _radialBlurFactor * k, k = 0..7,
// c = _radialBlurCenter.xy.
void RadialBlur(const BlitContext& ctx) {
    const Sampler src = Source(ctx);
    const float factor = Float(ctx, "_radialBlurFactor");
    const Vector4 centre = Vector(ctx, "_radialBlurCenter");
    ForEachPixel(*ctx.destination, [&](const Vector2& uv, int, int) {
        const Vector2 step{(centre.x - uv.x) * factor, (centre.y - uv.y) * factor};
        Color sum;
        for (int k = 0; k < 8; ++k) {
            sum = sum + src.Bilinear(
                            {uv.x + step.x * static_cast<float>(k), uv.y + step.y * static_cast<float>(k)});
        }
        return sum / 8.0f;
    });
}

// Pass 6: 5 taps at uv + k * _Offsets.xy source texels, k = -2..2.
void DirectionalBlur(const BlitContext& ctx) {
    const Sampler src = Source(ctx);
    const Vector4 offsets = Vector(ctx, "_Offsets");
    const float du = offsets.x / static_cast<float>(std::max(1, src.width()));
    const float dv = offsets.y / static_cast<float>(std::max(1, src.height()));
    static constexpr std::array<float, 5> kWeights{0.0545f, 0.2442f, 0.4026f, 0.2442f, 0.0545f};
    ForEachPixel(*ctx.destination, [&](const Vector2& uv, int, int) {
        Color sum;
        for (int k = -2; k <= 2; ++k) {
            sum = sum + src.Bilinear({uv.x + du * static_cast<float>(k), uv.y + dv * static_cast<float>(k)}) *
                            kWeights[static_cast<std::size_t>(k + 2)];
        }
        return sum;
    });
}

} // namespace

void RegisterPostProcessKernels() {
    Graphics::RegisterKernel(kPostProcessShader, 0, &Prefilter);
    Graphics::RegisterKernel(kPostProcessShader, 1, &DownSample);
    Graphics::RegisterKernel(kPostProcessShader, 2, &UpSampleAdd);
    Graphics::RegisterKernel(kPostProcessShader, 3, &Copy);
    Graphics::RegisterKernel(kPostProcessShader, 4, &Combine);
    Graphics::RegisterKernel(kPostProcessShader, 5, &RadialBlur);
    Graphics::RegisterKernel(kPostProcessShader, 6, &DirectionalBlur);
}

} // namespace engine::detail
