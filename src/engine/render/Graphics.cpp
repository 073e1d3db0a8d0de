#include "engine/render/Graphics.h"

#include "engine/render/Material.h"
#include "engine/render/PostProcessKernels.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/TextureSampler.h"

#include <map>
#include <memory>
#include <utility>

namespace engine {

namespace {

struct State {
    std::map<std::pair<std::string, int>, Graphics::Kernel, std::less<>> kernels;
    bool tracing = false;
    std::vector<BlitRecord> trace;
    bool builtInsMade = false;
};

State& S() {
    static State s;
    if (!s.builtInsMade) {
        s.builtInsMade = true;
        detail::RegisterPostProcessKernels();
    }
    return s;
}

const Graphics::Kernel* FindKernel(const std::string& shader, int pass) {
    auto& kernels = S().kernels;
    if (auto it = kernels.find(std::pair{shader, pass}); it != kernels.end()) {
        return &it->second;
    }
    if (auto it = kernels.find(std::pair{shader, -1}); it != kernels.end()) {
        return &it->second;
    }
    return nullptr;
}

void PlainCopy(const Texture& source, RenderTexture& destination) {
    const TextureSampler sampler(&source, TextureSampler::Addressing::Clamp, Color::clear);
    const int w = destination.width();
    const int h = destination.height();
    std::span<Color> out = destination.pixels();
    for (int y = 0; y < h; ++y) {
        const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(h);
        for (int x = 0; x < w; ++x) {
            const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(w);
            out[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)] =
                sampler.Bilinear({u, v});
        }
    }
}

} // namespace

void Graphics::Blit(const Texture* source, RenderTexture* destination) {
    Blit(source, destination, nullptr, -1);
}

void Graphics::Blit(const Texture* source, RenderTexture* destination, const Material* material, int pass) {
    if (!destination) {
        destination = RenderPipeline::screen();
    }
    State& state = S();
    BlitRecord record;
    if (material) {
        record.shader = material->shader() ? material->shader()->name() : std::string();
        record.pass = pass;
        record.properties = material->properties();
    }
    record.sourceWidth = source ? source->width() : 0;
    record.sourceHeight = source ? source->height() : 0;
    record.destinationWidth = destination->width();
    record.destinationHeight = destination->height();
    record.destinationFormat = destination->format();

    if (!source) {
        destination->Fill(Color::clear);
    } else {
        // A pass that reads what it writes reads a copy taken first.
        std::unique_ptr<RenderTexture> copy;
        if (source == destination) {
            copy = std::make_unique<RenderTexture>(destination->width(), destination->height(), 0,
                                                   destination->format());
            std::copy(destination->pixels().begin(), destination->pixels().end(), copy->pixels().begin());
            source = copy.get();
        }
        const Kernel* kernel = material ? FindKernel(record.shader, pass) : nullptr;
        if (kernel) {
            (*kernel)(BlitContext{source, destination, material, pass});
            record.kernel = true;
        } else {
            PlainCopy(*source, *destination);
        }
    }
    if (state.tracing) {
        state.trace.push_back(std::move(record));
    }
}

void Graphics::RegisterKernel(std::string_view shaderName, int pass, Kernel kernel) {
    auto& kernels = S().kernels;
    std::pair<std::string, int> key{std::string(shaderName), pass};
    if (kernel) {
        kernels.insert_or_assign(std::move(key), std::move(kernel));
    } else {
        kernels.erase(key);
    }
}

void Graphics::SetTraceEnabled(bool enabled) {
    S().tracing = enabled;
}

const std::vector<BlitRecord>& Graphics::trace() {
    return S().trace;
}

void Graphics::ClearTrace() {
    S().trace.clear();
}

void Graphics::Reset() {
    State& state = S();
    state.kernels.clear();
    state.tracing = false;
    state.trace.clear();
    detail::RegisterPostProcessKernels();
}

} // namespace engine
