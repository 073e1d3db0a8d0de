#pragma once
// CPU stand-ins for shader programs: what colour a fragment gets, looked up by the material's
// shader name.
//
// Built-ins: "UI/Default", "Zor/UI/Default" and "Sprites/Default" draw as Default();
// "Zor/UI/UIGray" is Default() mixed towards its grey value (Color::grayscale()) by the material's
// "_GrayValue" (0: unchanged, 1: grey; 1 while the material does not set it). A shader without a program, and
// a null material, draw as Default(). Later programs are registered by whoever brings the shader.
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"

#include <functional>
#include <string_view>

namespace engine {

class Material;
class Texture;
class TextureSampler;

struct FragmentInput {
    Color color; // the interpolated vertex colour times the draw's tint
    Vector4 uv0, uv1, uv2, uv3;
    Vector2 pixel;                        // the target pixel's centre
    const Material* material = nullptr;   // may be null
    const Texture* mainTexture = nullptr; // may be null (samples white)
    // mainTexture's sampler, made once for the whole draw; null reads mainTexture afresh.
    const TextureSampler* mainSampler = nullptr;
};

using FragmentProgram = std::function<Color(const FragmentInput&)>;

class FragmentPrograms {
public:
    // Replaces the program of that shader name.
    static void Register(std::string_view shaderName, FragmentProgram program);
    // The program of that shader name; Default's program when there is none.
    static const FragmentProgram& Find(std::string_view shaderName);
    // SampleMain(uv0.xy) times color.
    static Color Default(const FragmentInput& in);
    // A Texture2D (Alpha8 as white with that alpha, the other formats as stored) or a RenderTexture (float
    // pixels), bilinear unless the texture's filterMode is Point, addressed per its wrapMode, uv
    // (0, 0) the bottom-left corner; null samples opaque white.
    static Color Sample(const Texture* texture, const Vector2& uv);
    // Sample(in.mainTexture, uv), through the draw's sampler when it has one.
    static Color SampleMain(const FragmentInput& in, const Vector2& uv);
    // Only the built-ins again.
    static void Reset();
};

} // namespace engine
