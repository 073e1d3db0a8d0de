#pragma once
// The tutorial mask's shader "Zor/UI/ClipHole": it draws the image as the default UI shader does,
// except inside the hole (the rectangle of size ("_ClipWidth", "_ClipHeight") centred on
// ("_CenterX", "_CenterY") in the image's texture coordinates, edges included), which it leaves
// clear. A hole of no size clears nothing.
#include "engine/render/FragmentProgram.h"

namespace Zor {

struct ClipMaskShader {
    static constexpr const char* kName = "Zor/UI/ClipHole";

    // Registers the shader and its program (with every engine: the shader registry keeps
    // registered shaders for one engine's run).
    static void Register();
    static engine::Color Shade(const engine::FragmentInput& in);
};

} // namespace Zor
