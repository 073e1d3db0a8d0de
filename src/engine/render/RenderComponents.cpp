#include "engine/render/RenderComponents.h"

#include "engine/core/Engine.h"
#include "engine/core/SerializedFields.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/FragmentProgram.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/VideoPlayer.h"

namespace engine {

void RegisterRenderComponents() {
    SerializedFields::Declare<VideoPlayer>([](auto& f) {
        f.Property("url", &VideoPlayer::url, &VideoPlayer::SetUrl)
            .Field("isLooping", &VideoPlayer::isLooping)
            .Field("playOnAwake", &VideoPlayer::playOnAwake);
    });
    SerializedFields::Declare<Camera>([](auto& f) {
        f.Field("fieldOfView", &Camera::fieldOfView)
            .Field("nearClipPlane", &Camera::nearClipPlane)
            .Field("farClipPlane", &Camera::farClipPlane)
            .Field("orthographic", &Camera::orthographic)
            .Field("orthographicSize", &Camera::orthographicSize)
            .Field("depth", &Camera::depth)
            .Field("cullingMask", &Camera::cullingMask)
            .Field("clearFlags", &Camera::clearFlags)
            .Field("backgroundColor", &Camera::backgroundColor)
            .Property(
                "rect",
                [](const Camera& c) { return Vector4(c.rect.x, c.rect.y, c.rect.width, c.rect.height); },
                [](Camera& c, const Vector4& v) { c.rect = Rect(v.x, v.y, v.z, v.w); })
            .Field("allowHDR", &Camera::allowHDR)
            .Field("allowMSAA", &Camera::allowMSAA)
            .Field("useOcclusionCulling", &Camera::useOcclusionCulling)
            .Property("targetTexture", &Camera::targetTexture, &Camera::SetTargetTexture);
    });
    SerializedFields::Declare<Renderer>([](auto& f) {
        f.Property("enabled", &Renderer::enabled, &Renderer::SetEnabled)
            .Property("materials", &Renderer::sharedMaterials, &Renderer::SetSharedMaterials)
            .Property("sortingLayerID", &Renderer::sortingLayerID, &Renderer::SetSortingLayerID)
            .Property("sortingOrder", &Renderer::sortingOrder, &Renderer::SetSortingOrder)
            .Field("lightmapIndex", &Renderer::lightmapIndex)
            .Field("lightmapScaleOffset", &Renderer::lightmapScaleOffset)
            .Field("receiveShadows", &Renderer::receiveShadows)
            .Live("sharedMaterial", &Renderer::sharedMaterial, &Renderer::SetSharedMaterial);
    });
    SerializedFields::Declare<SpriteRenderer>([](auto& f) {
        f.Property("sprite", &SpriteRenderer::sprite, &SpriteRenderer::SetSprite)
            .Field("color", &SpriteRenderer::color)
            .Field("flipX", &SpriteRenderer::flipX)
            .Field("flipY", &SpriteRenderer::flipY);
    });
    SerializedFields::Declare<MeshRenderer>([](auto&) {});
    SerializedFields::Declare<SkinnedMeshRenderer>([](auto& f) {
        f.Property("mesh", &SkinnedMeshRenderer::sharedMesh, &SkinnedMeshRenderer::SetSharedMesh)
            .Property("bones", &SkinnedMeshRenderer::bones, &SkinnedMeshRenderer::SetBones)
            .Property("rootBone", &SkinnedMeshRenderer::rootBone, &SkinnedMeshRenderer::SetRootBone);
    });
    SerializedFields::Declare<MeshFilter>(
        [](auto& f) { f.Property("mesh", &MeshFilter::sharedMesh, &MeshFilter::SetSharedMesh); });
    SerializedFields::Declare<ParticleSystem>([](auto& f) {
        f.Field("playOnAwake", &ParticleSystem::playOnAwake)
            .Property(
                "shape.radius", [](const ParticleSystem& p) { return p.shape().radius; },
                [](ParticleSystem& p, float radius) { p.shape().radius = radius; })
            .Property(
                "InitialModule", [](const ParticleSystem& p) { return p.main(); }, &ParticleSystem::SetMain)
            .Property(
                "EmissionModule", [](const ParticleSystem& p) { return p.emission(); },
                &ParticleSystem::SetEmission);
    });
    SerializedFields::Declare<Light>([](auto& f) {
        f.Field("type", &Light::type)
            .Field("color", &Light::color)
            .Field("intensity", &Light::intensity)
            .Field("bounceIntensity", &Light::bounceIntensity)
            .Field("range", &Light::range)
            .Field("spotAngle", &Light::spotAngle)
            .Field("shadowStrength", &Light::shadowStrength);
    });
    SerializedFields::Declare<Animator>([](auto& f) {
        f.Property("runtimeAnimatorController", &Animator::runtimeAnimatorController,
                   &Animator::SetRuntimeAnimatorController);
    });
    // Materials are assets, not components: only typed access (animations) reaches these.
    SerializedFields::Declare<Material>([](auto& f) {
        f.Live("color", &Material::color, static_cast<void (Material::*)(const Color&)>(&Material::SetColor))
            .Live("mainTextureScale", &Material::mainTextureScale, &Material::SetMainTextureScale)
            .Live("mainTextureOffset", &Material::mainTextureOffset, &Material::SetMainTextureOffset);
    });
    // The frame's drawing: every camera, then the overlay pass (RenderPipeline.h).
    Engine::RegisterModule({
        .name = "render",
        .attach =
            [](Engine& e) { e.AddPhaseHook(FramePhase::Render, [] { RenderPipeline::RenderFrame(); }); },
        .quit = nullptr,
        .shutdown =
            [] {
                RenderPipeline::Reset();
                Graphics::Reset();
                FragmentPrograms::Reset();
                RenderTexture::SetSupportedFormats({});
            },
    });
}

} // namespace engine
