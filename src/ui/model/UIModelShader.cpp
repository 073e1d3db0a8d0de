#include "ui/model/UIModelShader.h"

#include "engine/render/FragmentProgram.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"

#include <algorithm>

namespace Zor {

const int UIModelShader::kWhiteTex = engine::Shader::PropertyToID("_WhiteTex");
const int UIModelShader::kGrayValue = engine::Shader::PropertyToID("_GrayValue");

namespace {

engine::Color Shade(const engine::FragmentInput& in) {
    const engine::Texture* white = in.material ? in.material->GetTexture(UIModelShader::kWhiteTex) : nullptr;
    if (!in.mainTexture || !white) {
        return {0, 0, 0, 0};
    }
    const engine::Vector2 uv{in.uv0.x, in.uv0.y};
    const engine::Color b = engine::FragmentPrograms::SampleMain(in, uv);
    const engine::Color w = engine::FragmentPrograms::Sample(white, uv);
    const float a = std::clamp(1.0f - (w.r - b.r), 0.0f, 1.0f);
    if (a <= 0.0f) {
        return {0, 0, 0, 0};
    }
    engine::Color c{std::min(b.r / a, 1.0f), std::min(b.g / a, 1.0f), std::min(b.b / a, 1.0f), a};
    const float gray = std::clamp(in.material->GetFloat(UIModelShader::kGrayValue), 0.0f, 1.0f);
    const float g = c.grayscale();
    c.r += (g - c.r) * gray;
    c.g += (g - c.g) * gray;
    c.b += (g - c.b) * gray;
    return c * in.color;
}

} // namespace

void UIModelShader::Register() {
    engine::FragmentPrograms::Register(kName, &Shade);
}

} // namespace Zor
