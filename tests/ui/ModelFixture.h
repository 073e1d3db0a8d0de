#pragma once
// The panels fixture plus models to show in the UI: a flat quad mesh of one unlit colour (the model
// cameras see it 3.73 units ahead, filling the middle of their view), and models made of several
// renderers.
#include "PanelsFixture.h"
#include "engine/core/ObjectStore.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

#include <array>
#include <string>

namespace uipanels {

struct ModelTest : PanelsTest {
    // A quad from (-half, 1 - half) to (half, 1 + half) in the model's space: with the views'
    // default offset (1 below the camera) its middle is on the camera's axis.
    static engine::GameObject* QuadModel(const std::string& name, const engine::Color& color,
                                         float half = 0.5f) {
        auto* go = engine::GameObject::Create(name);
        auto* mesh = engine::ObjectStore::Create<engine::Mesh>();
        const std::array<engine::Vector3, 4> vertices{
            engine::Vector3{-half, 1 - half, 0}, engine::Vector3{-half, 1 + half, 0},
            engine::Vector3{half, 1 + half, 0}, engine::Vector3{half, 1 - half, 0}};
        const std::array<int, 6> triangles{0, 1, 2, 2, 3, 0};
        mesh->SetVertices(vertices);
        mesh->SetTriangles(triangles);
        go->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
        auto* material =
            engine::ObjectStore::Create<engine::Material>(engine::Shader::Find("Sprites/Default"));
        material->SetColor(color);
        material->SetRenderQueue(engine::Shader::kGeometryQueue);
        go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
        return go;
    }

    // A model whose root and children carry renderers; `inactive` names a child made inactive.
    static engine::GameObject* RendererTree(const std::string& name, int children, int inactive = -1) {
        auto* root = engine::GameObject::Create(name);
        root->AddComponent<engine::MeshRenderer>();
        for (int i = 0; i < children; ++i) {
            auto* child = engine::GameObject::Create(name + "_" + std::to_string(i));
            child->transform()->SetParent(root->transform(), false);
            child->AddComponent<engine::MeshRenderer>();
            child->SetActive(i != inactive);
        }
        return root;
    }

    // An open panel (no animation) of the layer UINormal.
    Zor::PanelBehaviour* OpenPanel(const std::string& name) {
        if (!root) {
            MakeRoot();
        }
        Zor::PanelBehaviour* panel = MakePanel(name);
        panel->_animType = Zor::PanelAnimType::None;
        panel->Init();
        panel->Activate();
        return panel;
    }

    template <typename T>
    static T* AddUnder(engine::Transform* parent, const std::string& name,
                       const engine::Vector2& size = {100, 100}) {
        engine::RectTransform* rect = MakeRect(name, parent, size);
        rect->SetAnchorMin({0.5f, 0.5f});
        rect->SetAnchorMax({0.5f, 0.5f});
        return rect->gameObject()->template AddComponent<T>();
    }
};

} // namespace uipanels
