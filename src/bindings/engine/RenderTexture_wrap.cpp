#include "bindings/Wrap.h"
#include "bindings/engine/ToolkitWraps.h"
#include "engine/core/ObjectStore.h"
#include "engine/render/RenderTexture.h"

namespace Zor {

using namespace engine;
using Wrap::Class;

namespace {
RenderTexture* New(int width, int height, int depth) {
    return ObjectStore::Create<RenderTexture>(width, height, depth);
}
RenderTexture* NewWithFormat(int width, int height, int depth, RenderTextureFormat format) {
    return ObjectStore::Create<RenderTexture>(width, height, depth, format);
}
RenderTexture* GetTemporary(int width, int height) {
    return RenderTexture::GetTemporary(width, height);
}
RenderTexture* GetTemporaryWithDepth(int width, int height, int depth) {
    return RenderTexture::GetTemporary(width, height, depth);
}
} // namespace

void Engine_RenderTextureWrap::Register(script::Registrar& r) {
    Class<RenderTexture, Texture>(r, "RenderTexture")
        .Overloads<&New, &NewWithFormat>("New")
        .Overloads<&GetTemporary, &GetTemporaryWithDepth, &RenderTexture::GetTemporary>("GetTemporary")
        .Method<&RenderTexture::ReleaseTemporary>("ReleaseTemporary")
        .Eq()
        .ToString()
        .ReadOnly<&RenderTexture::format>("format")
        .ReadOnly<&RenderTexture::depth>("depth");
}

} // namespace Zor
