#pragma once
// The render model's process-wide tables (shaders, layer names, sorting layers, temporary render
// textures) back at their defaults: fixtures that change them call this before and after a test.
#include "engine/render/LayerMask.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/SortingLayer.h"

namespace enginetest {

inline void ResetRenderTables() {
    engine::Shader::ResetRegistry();
    engine::LayerMask::ResetLayerNames();
    engine::SortingLayer::ResetLayers();
    engine::RenderTexture::ResetTemporaryStats();
}

} // namespace enginetest
