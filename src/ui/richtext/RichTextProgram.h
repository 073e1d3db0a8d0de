#pragma once
// What the "Zor/UI/RichText" shader draws, per fragment: a glyph as the default UI program (the
// font texture at uv0 times the vertex colour); an emoji quad (uv0.x < 0, uv0.y >= 1: minus the
// frame width and the frame count) from "_EmojiTex" at uv1, stepped one frame to the right every
// "_FrameTime" seconds of the engine clock (scaled time; frame 0 when the frame time is not
// positive); an underline (uv0 = (-1, -1)) as the solid vertex colour. The result is mixed towards
// its grey by "_GrayValue" (0: unchanged, 1: grey).
#include "engine/math/Color.h"
#include "engine/render/FragmentProgram.h"

namespace Zor {

class RichTextProgram {
public:
    static constexpr const char* kShaderName = "Zor/UI/RichText";

    static engine::Color Shade(const engine::FragmentInput& in);
    // Installs Shade as the shader's program (again after every engine reset: the UI module's attach).
    static void Register();
};

} // namespace Zor
