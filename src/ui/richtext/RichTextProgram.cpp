#include "ui/richtext/RichTextProgram.h"

#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"

#include <algorithm>
#include <cmath>

namespace Zor {

namespace {

// More frames than any atlas holds; a larger uv0.y (a hand-written placeholder's uv) is read as this.
constexpr float kMaxFrames = 65536;

} // namespace

engine::Color RichTextProgram::Shade(const engine::FragmentInput& in) {
    using engine::FragmentPrograms;
    static const int frameTimeId = engine::Shader::PropertyToID("_FrameTime");
    static const int emojiTexId = engine::Shader::PropertyToID("_EmojiTex");
    static const int grayValueId = engine::Shader::PropertyToID("_GrayValue");
    const engine::Material* m = in.material;
    engine::Color c;
    if (in.uv0.x < 0 && in.uv0.y >= 1) {
        const float frameWidth = -in.uv0.x;
        const int frames = static_cast<int>(std::min(in.uv0.y, kMaxFrames));
        const float frameTime = m ? m->GetFloat(frameTimeId) : 0.0f;
        int frame = 0;
        if (frameTime > 0 && frames > 1) {
            frame = static_cast<int>(
                std::fmod(std::floor(engine::Time::time() / frameTime), static_cast<float>(frames)));
        }
        const engine::Vector2 uv(in.uv1.x + static_cast<float>(frame) * frameWidth, in.uv1.y);
        c = FragmentPrograms::Sample(m ? m->GetTexture(emojiTexId) : nullptr, uv) * in.color;
    } else if (in.uv0.x == -1 && in.uv0.y == -1) {
        c = in.color;
    } else {
        c = FragmentPrograms::Default(in);
    }
    const float gray = m ? m->GetFloat(grayValueId) : 0.0f;
    if (gray != 0) {
        const float g = c.grayscale();
        c = {c.r + (g - c.r) * gray, c.g + (g - c.g) * gray, c.b + (g - c.b) * gray, c.a};
    }
    return c;
}

void RichTextProgram::Register() {
    engine::FragmentPrograms::Register(kShaderName, &RichTextProgram::Shade);
}

} // namespace Zor
