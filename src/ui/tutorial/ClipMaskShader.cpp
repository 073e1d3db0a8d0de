#include "ui/tutorial/ClipMaskShader.h"

#include "engine/render/Material.h"
#include "engine/render/Shader.h"

namespace Zor {

void ClipMaskShader::Register() {
    engine::Shader::Register(kName, 1, engine::Shader::kTransparentQueue);
    engine::FragmentPrograms::Register(kName, &ClipMaskShader::Shade);
}

engine::Color ClipMaskShader::Shade(const engine::FragmentInput& in) {
    engine::Color c = engine::FragmentPrograms::Default(in);
    if (!in.material) {
        return c;
    }
    static const int clipWidth = engine::Shader::PropertyToID("_ClipWidth");
    static const int clipHeight = engine::Shader::PropertyToID("_ClipHeight");
    static const int centerX = engine::Shader::PropertyToID("_CenterX");
    static const int centerY = engine::Shader::PropertyToID("_CenterY");
    const float halfW = in.material->GetFloat(clipWidth) / 2.0f;
    const float halfH = in.material->GetFloat(clipHeight) / 2.0f;
    const float x = in.material->GetFloat(centerX);
    const float y = in.material->GetFloat(centerY);
    // The same rectangle as ClipImage::IsInClipRect.
    if (halfW > 0.0f && halfH > 0.0f && in.uv0.x >= x - halfW && in.uv0.x <= x + halfW &&
        in.uv0.y >= y - halfH && in.uv0.y <= y + halfH) {
        c.a = 0.0f;
    }
    return c;
}

} // namespace Zor
