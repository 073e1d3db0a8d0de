// The CPU drawing's costs: the rasteriser filling a square of n x n pixels (plain, and sampling a
// texture bilinearly), a plain halving blit and one directional blur pass of the post-processing
// shader, per pixel written (items/s).
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectStore.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RasterTarget.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"

#include <benchmark/benchmark.h>

#include <array>

namespace {

using namespace engine;

// Two triangles over the whole n x n target, half transparent, uv 0..1.
std::array<RasterVertex, 4> Square(int n) {
    const auto s = static_cast<float>(n);
    const Color c{1, 0.5f, 0.25f, 0.5f};
    return {RasterVertex{{0, 0, 0, 1}, c, {0, 0, 0, 0}, {}, {}, {}},
            RasterVertex{{0, s, 0, 1}, c, {0, 1, 0, 0}, {}, {}, {}},
            RasterVertex{{s, s, 0, 1}, c, {1, 1, 0, 0}, {}, {}, {}},
            RasterVertex{{s, 0, 0, 1}, c, {1, 0, 0, 0}, {}, {}, {}}};
}

void Fill(benchmark::State& state, const Texture* texture) {
    const int n = static_cast<int>(state.range(0));
    RenderTexture color(n, n, 24);
    RasterTarget target(color, {0, 0, n, n});
    const auto vertices = Square(n);
    static constexpr std::array<int, 6> kIndices{0, 1, 2, 2, 3, 0};
    RasterState raster;
    raster.mainTexture = texture;
    for (auto _ : state) {
        Rasterizer::DrawTriangles(target, vertices, kIndices, raster);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * n * n);
}

void BM_FillSquare(benchmark::State& state) {
    Fill(state, nullptr);
}

void BM_FillTexturedSquare(benchmark::State& state) {
    Texture2D texture(64, 64);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            texture.SetPixel(x, y, Color(static_cast<float>(x) / 64, static_cast<float>(y) / 64, 0.5f, 1));
        }
    }
    texture.Apply();
    Fill(state, &texture);
}

void BM_BlitHalving(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    RenderTexture source(n, n, 0);
    source.Fill(Color(0.25f, 0.5f, 1, 1));
    RenderTexture half(n / 2, n / 2, 0);
    for (auto _ : state) {
        Graphics::Blit(&source, &half);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * (n / 2) * (n / 2));
}

void BM_DirectionalBlurPass(benchmark::State& state) {
    Log::SetEcho(false);
    {
        Engine engine;
        const int n = static_cast<int>(state.range(0));
        RenderTexture source(n, n, 0);
        source.Fill(Color(0.25f, 0.5f, 1, 1));
        RenderTexture out(n, n, 0);
        auto* material = ObjectStore::Create<Material>(Shader::Find("Hidden/ImageEffect/PostProcessEffect"));
        material->SetVector("_Offsets", {0, 1.5f, 0, 0});
        for (auto _ : state) {
            Graphics::Blit(&source, &out, material, 6);
            benchmark::ClobberMemory();
        }
        state.SetItemsProcessed(state.iterations() * n * n);
    }
    Log::SetEcho(true);
}

BENCHMARK(BM_FillSquare)->Arg(64)->Arg(512);
BENCHMARK(BM_FillTexturedSquare)->Arg(64)->Arg(512);
BENCHMARK(BM_BlitHalving)->Arg(256)->Arg(1024);
BENCHMARK(BM_DirectionalBlurPass)->Arg(128)->Arg(512);

} // namespace
