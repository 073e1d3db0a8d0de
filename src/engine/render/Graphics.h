#pragma once
// Blits: a texture copied into a render texture, plainly or through a material pass, with CPU
// kernels standing in for the passes' shaders.
//
// - A null destination is the screen (RenderPipeline::screen()); a null source blits transparent
//   black.
// - The plain copy samples the source bilinearly at the destination's pixel centres (a 2x
//   reduction averages 2 x 2 source pixels exactly).
// - A material pass runs the kernel registered for (shader name, pass), else the one for
//   (shader name, -1); with none it does the plain copy and records kernel = false, so a missing
//   kernel shows in the trace.
// - The kernels of "Hidden/ImageEffect/PostProcessEffect" (prefilter, down-sample, up-sample and
//   add, copy, combine, radial blur, directional blur: passes 0 to 6) are built in; docs/ui.md
//   prints them.
#include "engine/render/PropertyMap.h"
#include "engine/render/RenderTexture.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Material;
class Texture;

struct BlitContext {
    const Texture* source;      // never null here
    RenderTexture* destination; // never null here
    const Material* material;   // null for the plain copy
    int pass;
};

struct BlitRecord {
    std::string shader; // "" for the plain copy
    int pass = -1;
    int sourceWidth = 0, sourceHeight = 0, destinationWidth = 0, destinationHeight = 0;
    RenderTextureFormat destinationFormat = RenderTextureFormat::Default;
    PropertyMap properties; // the material's values at the time of the pass
    bool kernel = false;    // a kernel ran (else the plain copy stood in)
};

class Graphics {
public:
    static void Blit(const Texture* source, RenderTexture* destination);
    static void Blit(const Texture* source, RenderTexture* destination, const Material* material,
                     int pass = -1);

    using Kernel = std::function<void(const BlitContext&)>;
    // Replaces the kernel of (shader name, pass); pass -1 serves every pass without its own.
    static void RegisterKernel(std::string_view shaderName, int pass, Kernel kernel);

    // The trace records every blit while enabled (off by default).
    static void SetTraceEnabled(bool enabled);
    static const std::vector<BlitRecord>& trace();
    static void ClearTrace();
    // The built-in kernels only, trace off and empty.
    static void Reset();
};

} // namespace engine
