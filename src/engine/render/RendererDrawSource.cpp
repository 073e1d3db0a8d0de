#include "engine/render/RendererDrawSource.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/ClipSpace.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RasterTarget.h"
#include "engine/render/ScenePreOrder.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"

#include <array>

namespace engine {

namespace {

constexpr int kOpaqueLimit = 2500;

struct Surface {
    const Material* material = nullptr;
    const Texture* texture = nullptr;
    Color tint = Color::white;
    Vector4 st{1, 1, 0, 0}; // main texture tiling (xy) and offset (zw)
};

Surface SurfaceOf(const Renderer& renderer, const Material* material) {
    static const int kMainTex = Shader::PropertyToID("_MainTex");
    static const int kColor = Shader::PropertyToID("_Color");
    Surface s;
    s.material = material;
    if (material) {
        s.texture = material->mainTexture();
        if (material->HasProperty(kColor)) {
            s.tint = material->color();
        }
        s.st = {material->mainTextureScale().x, material->mainTextureScale().y,
                material->mainTextureOffset().x, material->mainTextureOffset().y};
    }
    if (renderer.HasPropertyBlock()) {
        MaterialPropertyBlock block;
        renderer.GetPropertyBlock(block);
        if (block.properties().Has(kMainTex)) {
            s.texture = block.GetTexture(kMainTex);
        }
        if (block.properties().Has(kColor)) {
            s.tint = block.GetColor(kColor);
        }
    }
    return s;
}

void Draw(RasterTarget& target, const Camera& camera, const Matrix4x4& localToWorld,
          std::span<const Vector3> positions, std::span<const Color32> colors, std::span<const Vector4> uvs,
          std::span<const int> triangles, const Surface& surface, bool opaque) {
    const Matrix4x4 mvp = ClipSpace::ViewProjection(camera) * localToWorld;
    std::vector<ClipVertex> clip(positions.size());
    for (std::size_t i = 0; i < positions.size(); ++i) {
        ClipVertex& v = clip[i];
        v.clip = mvp * Vector4(positions[i], 1.0f);
        v.color = i < colors.size() ? Color(colors[i]) : Color::white;
        if (i < uvs.size()) {
            v.uv0 = {uvs[i].x * surface.st.x + surface.st.z, uvs[i].y * surface.st.y + surface.st.w, uvs[i].z,
                     uvs[i].w};
        }
    }
    std::vector<RasterVertex> vertices;
    std::vector<int> indices;
    ClipSpace::Project(clip, triangles, target.viewport(), vertices, indices);
    RasterState state;
    state.material = surface.material;
    state.mainTexture = surface.texture;
    state.tint = surface.tint;
    state.depthTest = true;
    state.depthWrite = opaque;
    Rasterizer::DrawTriangles(target, vertices, indices, state);
}

void DrawMeshOf(const Ref<Renderer>& ref, Mesh* (*meshOf)(const Renderer&), RasterTarget& target,
                const Camera* camera) {
    const Renderer* renderer = ref.get();
    if (!renderer || !camera) {
        return;
    }
    const Mesh* mesh = meshOf(*renderer);
    if (!mesh) {
        return;
    }
    const Material* material = renderer->sharedMaterial();
    const bool opaque = (material ? material->renderQueue() : Shader::kGeometryQueue) <= kOpaqueLimit;
    Draw(target, *camera, renderer->transform()->localToWorldMatrix(), mesh->vertices(), mesh->colors32(),
         mesh->GetUVs(0), mesh->triangles(), SurfaceOf(*renderer, material), opaque);
}

Mesh* FilterMesh(const Renderer& renderer) {
    const MeshFilter* filter = renderer.GetComponent<MeshFilter>();
    return filter ? filter->sharedMesh() : nullptr;
}

Mesh* SkinnedMesh(const Renderer& renderer) {
    return static_cast<const SkinnedMeshRenderer&>(renderer).sharedMesh();
}

void DrawSprite(const Ref<SpriteRenderer>& ref, RasterTarget& target, const Camera* camera) {
    const SpriteRenderer* renderer = ref.get();
    const Sprite* sprite = renderer ? renderer->sprite() : nullptr;
    if (!sprite || !camera || sprite->pixelsPerUnit() <= 0) {
        return;
    }
    const float ppu = sprite->pixelsPerUnit();
    const Vector2 pivot = sprite->pivot();
    const float x0 = -pivot.x / ppu, x1 = (sprite->rect().width - pivot.x) / ppu;
    const float y0 = -pivot.y / ppu, y1 = (sprite->rect().height - pivot.y) / ppu;
    const float fx = renderer->flipX ? -1.0f : 1.0f;
    const float fy = renderer->flipY ? -1.0f : 1.0f;
    const std::array<Vector3, 4> corners{Vector3{x0 * fx, y0 * fy, 0}, Vector3{x0 * fx, y1 * fy, 0},
                                         Vector3{x1 * fx, y1 * fy, 0}, Vector3{x1 * fx, y0 * fy, 0}};
    const std::array<Vector2, 4> uv = sprite->uv();
    const std::array<Vector4, 4> uvs{Vector4(uv[0]), Vector4(uv[1]), Vector4(uv[2]), Vector4(uv[3])};
    const Color32 tint(renderer->color);
    const std::array<Color32, 4> colors{tint, tint, tint, tint};
    static constexpr std::array<int, 6> kQuad{0, 1, 2, 2, 3, 0};
    const Material* material = renderer->sharedMaterial();
    Surface surface = SurfaceOf(*renderer, material);
    surface.texture = sprite->texture();
    surface.st = {1, 1, 0, 0};
    const bool opaque = material && material->renderQueue() <= kOpaqueLimit;
    Draw(target, *camera, renderer->transform()->localToWorldMatrix(), corners, colors, uvs, kQuad, surface,
         opaque);
}

bool Visible(const GameObject& object, const Camera& camera) {
    const int layer = object.layer();
    return layer >= 0 && layer < 32 && (camera.cullingMask & (1u << static_cast<unsigned>(layer))) != 0;
}

} // namespace

void RendererDrawSource::Collect(const Camera* camera, std::vector<DrawItem>& out) {
    if (!camera) {
        return;
    }
    const Vector3 eye = camera->transform()->position();
    const Vector3 forward = camera->transform()->forward();
    VisitActiveScene([&](GameObject& object, std::uint64_t index) {
        if (!Visible(object, *camera)) {
            return;
        }
        for (const auto& component : object.components()) {
            auto* renderer = Cast<Renderer>(component.get());
            if (!renderer || !renderer->enabled() || renderer->destroyPending()) {
                continue;
            }
            DrawItem item;
            item.object = renderer;
            item.sortingLayerID = renderer->sortingLayerID();
            item.sortingOrder = renderer->sortingOrder();
            item.distance = Vector3::Dot(object.transform()->position() - eye, forward);
            item.tieBreak = index;
            const Material* material = renderer->sharedMaterial();
            if (auto* sprite = Cast<SpriteRenderer>(renderer)) {
                item.kind = "SpriteRenderer";
                item.renderQueue = material ? material->renderQueue() : Shader::kTransparentQueue;
                item.draw = [ref = Ref<SpriteRenderer>(sprite)](RasterTarget& target, const Camera* cam) {
                    DrawSprite(ref, target, cam);
                };
            } else if (Cast<MeshRenderer>(renderer) || Cast<SkinnedMeshRenderer>(renderer)) {
                const bool skinned = Cast<SkinnedMeshRenderer>(renderer) != nullptr;
                if (!(skinned ? SkinnedMesh(*renderer) : FilterMesh(*renderer))) {
                    continue;
                }
                item.kind = skinned ? "SkinnedMeshRenderer" : "MeshRenderer";
                item.renderQueue = material ? material->renderQueue() : Shader::kGeometryQueue;
                item.draw = [ref = Ref<Renderer>(renderer), skinned](RasterTarget& target,
                                                                     const Camera* cam) {
                    DrawMeshOf(ref, skinned ? &SkinnedMesh : &FilterMesh, target, cam);
                };
            } else {
                continue;
            }
            out.push_back(std::move(item));
        }
    });
}

} // namespace engine
