#include "world/hud/HudMeshBase.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectStore.h"
#include "engine/render/Shader.h"

namespace Zor {

const int HudMeshBase::s_ZTestMode = engine::Shader::PropertyToID("_ZTestMode");

namespace {

// The engine's less-or-equal depth comparison.
constexpr float kZTestLessEqual = 4.0f;

} // namespace

engine::MeshFilter* HudMeshBase::meshFilter() {
    if (!_meshFilter) {
        _meshFilter = GetComponent<engine::MeshFilter>();
        if (!_meshFilter) {
            _meshFilter = gameObject()->AddComponent<engine::MeshFilter>();
        }
    }
    return _meshFilter.get();
}

engine::MeshRenderer* HudMeshBase::meshRenderer() {
    if (!_meshRenderer) {
        _meshRenderer = GetComponent<engine::MeshRenderer>();
        if (!_meshRenderer) {
            _meshRenderer = gameObject()->AddComponent<engine::MeshRenderer>();
        }
    }
    return _meshRenderer.get();
}

engine::Mesh* HudMeshBase::mesh() {
    if (!_mesh) {
        _mesh = engine::ObjectStore::Create<engine::Mesh>();
        _mesh->SetName(gameObject()->name());
    }
    return _mesh.get();
}

void HudMeshBase::SetRenderOrder(HudMeshRenderOrder order) {
    if (order != _renderOrder) {
        _renderOrder = order;
        UpdateRendererSortOrder();
    }
}

void HudMeshBase::SetRenderLv(int level) {
    if (level != _renderLv) {
        _renderLv = level;
        UpdateRendererSortOrder();
    }
}

void HudMeshBase::SetColor(const engine::Color& color) {
    _color = color;
    _graphicsDirty = true;
}

void HudMeshBase::SetEnableZ(bool enable) {
    _enableZ = enable;
    _zTestDirty = true;
}

void HudMeshBase::UpdateRendererSortOrder() {
    engine::MeshRenderer* renderer = meshRenderer();
    renderer->SetSortingLayerName(kSortingLayer);
    renderer->SetSortingOrder(static_cast<int>(_renderOrder) + _renderLv * 10);
}

void HudMeshBase::UpdateGraphics() {
    DoGenerateMesh();
}

void HudMeshBase::Awake() {
    meshFilter()->SetSharedMesh(mesh());
    UpdateRendererSortOrder();
    _graphicsDirty = true;
    _zTestDirty = true;
}

void HudMeshBase::LateUpdate() {
    if (_zTestDirty && engine::Application::isPlaying()) {
        _zTestDirty = false;
        ApplyZTest();
    }
    HudLayoutElement::LateUpdate();
}

void HudMeshBase::ApplyZTest() {
    engine::MeshRenderer* renderer = meshRenderer();
    if (_enableZ) {
        engine::Material* current = renderer->sharedMaterial();
        if (current && !_originMat) {
            MakeZTestCopy(current);
        }
    } else if (_originMat) {
        renderer->SetSharedMaterial(_originMat.get());
        _originMat = nullptr;
        ReleaseZTestCopy();
    }
}

void HudMeshBase::MakeZTestCopy(engine::Material* origin) {
    _originMat = origin;
    _zTestMat = engine::ObjectStore::Create<engine::Material>(*origin);
    _zTestMat->SetFloat(s_ZTestMode, kZTestLessEqual);
    meshRenderer()->SetSharedMaterial(_zTestMat.get());
}

void HudMeshBase::UseMaterial(engine::Material* material) {
    if (!_originMat) {
        if (meshRenderer()->sharedMaterial() != material) {
            meshRenderer()->SetSharedMaterial(material);
        }
        return;
    }
    if (material == _originMat.get()) {
        if (_zTestMat) {
            _zTestMat->SetMainTexture(material->mainTexture());
        }
        return;
    }
    ReleaseZTestCopy();
    _originMat = nullptr;
    if (material) {
        MakeZTestCopy(material);
    } else {
        meshRenderer()->SetSharedMaterial(nullptr);
    }
}

void HudMeshBase::ReleaseZTestCopy() {
    if (_zTestMat) {
        engine::Object::Destroy(_zTestMat.get());
        _zTestMat = nullptr;
    }
}

void HudMeshBase::OnDisable() {
    UpdateRendererSortOrder();
}

void HudMeshBase::OnDestroy() {
    ReleaseZTestCopy();
    if (_mesh) {
        engine::Object::Destroy(_mesh.get());
    }
}

void HudMeshBase::ClearLists() {
    _verts.clear();
    _uvs.clear();
    _indices.clear();
    _colors.clear();
}

void HudMeshBase::ApplyMesh() {
    engine::Mesh* m = mesh();
    m->Clear();
    m->SetVertices(_verts);
    m->SetUVs(0, _uvs);
    m->SetColors(_colors);
    m->SetTriangles(_indices);
    m->SetBounds(_bounds);
    m->UploadMeshData();
}

void HudMeshBase::BuildImageQuad(float w, float h, float percent, const engine::Rect& uv) {
    ClearLists();
    _bounds = engine::Bounds({0.0f, 0.0f, 0.0f}, {w, h, 0.0f});
    const float px = _pivot.x, py = _pivot.y, p = percent;
    _verts = {{-px * w, (1 - py) * h, 0.0f},
              {(p - px) * w, (1 - py) * h, 0.0f},
              {(p - px) * w, -py * h, 0.0f},
              {-px * w, -py * h, 0.0f}};
    _uvs = {{uv.x, uv.y + uv.height},
            {uv.x + uv.width * p, uv.y + uv.height},
            {uv.x + uv.width * p, uv.y},
            {uv.x, uv.y}};
    _colors.assign(4, _color);
    _indices = {0, 1, 2, 0, 2, 3};
    ApplyMesh();
}

} // namespace Zor
