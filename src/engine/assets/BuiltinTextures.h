#pragma once
// The engine's plain textures, made on first use (again after an engine reset destroyed them).
#include "engine/render/Texture2D.h"

namespace engine {

class BuiltinTextures {
public:
    // 4 x 4 opaque black.
    static Texture2D* black();
    // 4 x 4 opaque white: what UI graphics without a texture sample (kept by asset unloading).
    static Texture2D* white();
};

} // namespace engine
