#include "engine/assets/EngineFields.h"

#include "engine/assets/SerializedFields.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

namespace engine::detail {

void DeclareEngineFields() {
    SerializedFields::Declare<RectTransform>([](auto& f) {
        f.Property("anchorMin", &RectTransform::anchorMin, &RectTransform::SetAnchorMin)
            .Property("anchorMax", &RectTransform::anchorMax, &RectTransform::SetAnchorMax)
            .Property("sizeDelta", &RectTransform::sizeDelta, &RectTransform::SetSizeDelta)
            .Property("pivot", &RectTransform::pivot, &RectTransform::SetPivot);
    });
    SerializedFields::Declare<Renderer>([](auto& f) {
        f.Property("enabled", &Renderer::enabled, &Renderer::SetEnabled)
            .Property("materials", &Renderer::sharedMaterials, &Renderer::SetSharedMaterials)
            .Property("sortingLayerID", &Renderer::sortingLayerID, &Renderer::SetSortingLayerID)
            .Property("sortingOrder", &Renderer::sortingOrder, &Renderer::SetSortingOrder)
            .Field("lightmapIndex", &Renderer::lightmapIndex)
            .Field("lightmapScaleOffset", &Renderer::lightmapScaleOffset)
            .Field("receiveShadows", &Renderer::receiveShadows);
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
                [](ParticleSystem& p, float radius) { p.shape().radius = radius; });
    });
    SerializedFields::Declare<Canvas>([](auto& f) {
        f.Field("renderMode", &Canvas::renderMode)
            .Property("sortingLayerID", &Canvas::sortingLayerID, &Canvas::SetSortingLayerID)
            .Field("sortingOrder", &Canvas::sortingOrder)
            .Field("overrideSorting", &Canvas::overrideSorting)
            .Property("worldCamera", &Canvas::worldCamera, &Canvas::SetWorldCamera)
            .Field("scaleFactor", &Canvas::scaleFactor)
            .Field("additionalShaderChannels", &Canvas::additionalShaderChannels);
    });
    SerializedFields::Declare<CanvasGroup>([](auto& f) {
        f.Field("alpha", &CanvasGroup::alpha)
            .Field("interactable", &CanvasGroup::interactable)
            .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
            .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
    });
    SerializedFields::Declare<Image>([](auto& f) {
        f.Property("sprite", &Image::sprite, &Image::SetSprite)
            .Property("material", &Image::material, &Image::SetMaterial)
            .Field("color", &Image::color);
    });
    SerializedFields::Declare<RawImage>([](auto& f) {
        f.Property("texture", &RawImage::texture, &RawImage::SetTexture).Field("color", &RawImage::color);
    });
    SerializedFields::Declare<SkeletonGraphic>();
}

} // namespace engine::detail
