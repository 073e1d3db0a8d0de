#pragma once
// The base of the HUD elements that draw: each owns one mesh (named after its object) on the mesh
// filter of its object and draws it through the object's mesh renderer in the sorting layer
// "UICover" at order renderOrder + renderLv * 10. DoGenerateMesh fills the four reusable lists and
// hands them to the mesh (ApplyMesh); it runs when the graphics are dirty.
//
// Depth testing (enableZ) draws with a copy of the renderer's material whose "_ZTestMode" is 4
// (less or equal); the copy is this element's own, made once per switch-on and destroyed when the
// switch goes off (the material in use before is given back) or the element goes.
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "world/hud/HudLayoutElement.h"
#include "world/hud/HudMeshRenderOrder.h"

#include <vector>

namespace Zor {

class HudMeshBase : public HudLayoutElement {
    ZOR_OBJECT(HudMeshBase, HudLayoutElement, "Zor.HudMeshBase")
public:
    static constexpr const char* kSortingLayer = "UICover";
    static const int s_ZTestMode;

    HudMeshRenderOrder renderOrder() const { return _renderOrder; }
    void SetRenderOrder(HudMeshRenderOrder order);
    int renderLv() const { return _renderLv; }
    void SetRenderLv(int level);
    const engine::Color& color() const { return _color; }
    void SetColor(const engine::Color& color);
    bool enableZ() const { return _enableZ; }
    void SetEnableZ(bool enable);
    engine::MeshFilter* meshFilter();
    engine::MeshRenderer* meshRenderer();
    engine::Mesh* mesh();

    void UpdateRendererSortOrder();
    void UpdateGraphics() override;
    virtual void DoGenerateMesh() {}

    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

    HudMeshRenderOrder _renderOrder = HudMeshRenderOrder::NormalImage;
    int _renderLv = 1;
    engine::Color _color{1.0f, 1.0f, 1.0f, 1.0f};
    bool _enableZ = false;

protected:
    // Empties the four lists.
    void ClearLists();
    // Gives the lists to the mesh in place of what it had.
    void ApplyMesh();
    // Draws with `material`: it becomes the renderer's material or, while depth testing is on, the
    // one the depth-test copy is made from (a copy of another material is made again; the copy of
    // the same one takes its current main texture).
    void UseMaterial(engine::Material* material);
    // The quad of an image element, w x h around the pivot, cut at `percent` (0..1) from the left
    // with its texture rectangle `uv` (x, y, width, height in texture coordinates); the bounds keep
    // the whole width.
    void BuildImageQuad(float w, float h, float percent, const engine::Rect& uv);

    std::vector<engine::Vector3> _verts;
    std::vector<engine::Vector2> _uvs;
    std::vector<int> _indices;
    std::vector<engine::Color> _colors;

private:
    void ApplyZTest();
    void MakeZTestCopy(engine::Material* origin);
    void ReleaseZTestCopy();

    engine::Ref<engine::MeshRenderer> _meshRenderer;
    engine::Ref<engine::MeshFilter> _meshFilter;
    engine::Ref<engine::Mesh> _mesh;
    engine::Ref<engine::Material> _originMat;
    engine::Ref<engine::Material> _zTestMat;
    bool _zTestDirty = false;
};

} // namespace Zor
