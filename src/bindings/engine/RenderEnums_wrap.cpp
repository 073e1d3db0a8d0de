#include "bindings/Wrap.h"
#include "bindings/engine/ToolkitWraps.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"

namespace Zor {

using namespace engine;

void Engine_CameraClearFlagsWrap::Register(script::Registrar& r) {
    Wrap::Enum<CameraClearFlags>(r, "CameraClearFlags")
        .Member("Skybox", CameraClearFlags::Skybox)
        .Member("SolidColor", CameraClearFlags::SolidColor)
        .Member("Depth", CameraClearFlags::Depth)
        .Member("Nothing", CameraClearFlags::Nothing);
}

void Engine_RenderTextureFormatWrap::Register(script::Registrar& r) {
    Wrap::Enum<RenderTextureFormat>(r, "RenderTextureFormat")
        .Member("ARGB32", RenderTextureFormat::ARGB32)
        .Member("Depth", RenderTextureFormat::Depth)
        .Member("ARGBHalf", RenderTextureFormat::ARGBHalf)
        .Member("Default", RenderTextureFormat::Default)
        .Member("DefaultHDR", RenderTextureFormat::DefaultHDR)
        .Member("ARGBFloat", RenderTextureFormat::ARGBFloat)
        .Member("R8", RenderTextureFormat::R8)
        .Member("RGB111110Float", RenderTextureFormat::RGB111110Float);
}

} // namespace Zor
