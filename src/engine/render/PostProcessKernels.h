#pragma once
// The built-in blit kernels of the post-processing shader (docs/ui.md, "Drawing, image effects and
// tweens", prints them).
namespace engine::detail {

inline constexpr const char* kPostProcessShader = "Hidden/ImageEffect/PostProcessEffect";

// Registers passes 0 to 6 of kPostProcessShader through Graphics::RegisterKernel.
void RegisterPostProcessKernels();

} // namespace engine::detail
