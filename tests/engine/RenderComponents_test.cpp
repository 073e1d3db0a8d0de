// Meshes, the mesh-bearing components and the component type registry.
#include "RenderFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectStore.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/CanvasGroup.h"

using namespace engine;

namespace {

using ComponentTest = enginetest::RenderTest;

Mesh* Quad() {
    auto* m = ObjectStore::Create<Mesh>();
    m->SetName("quad");
    const std::vector<Vector3> v{{-1, -2, 0}, {3, -2, 0}, {3, 4, 1}, {-1, 4, 0}};
    m->SetVertices(v);
    const std::vector<int> t{0, 1, 2, 0, 2, 3};
    m->SetTriangles(t);
    return m;
}

} // namespace

TEST_F(ComponentTest, MeshRefusesBadTrianglesAndKeepsTheOldOnes) {
    LogCapture capture;
    Mesh* m = Quad();
    const std::vector<std::vector<int>> bad{{0, 1}, {0, 1, 4}, {0, -1, 2}};
    for (const auto& t : bad) {
        m->SetTriangles(t);
        EXPECT_EQ(m->triangles(), (std::vector<int>{0, 1, 2, 0, 2, 3}));
    }
    EXPECT_EQ(capture.Count(LogType::Error), bad.size());
}

TEST_F(ComponentTest, MeshBoundsUvChannelsAndUploads) {
    Mesh* m = Quad();
    m->RecalculateBounds();
    EXPECT_EQ(m->bounds().min(), (Vector3{-1, -2, 0}));
    EXPECT_EQ(m->bounds().max(), (Vector3{3, 4, 1}));

    const std::vector<Vector2> uv{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    m->SetUVs(0, uv);
    const std::vector<Vector4> uv3{{1, 2, 3, 4}};
    m->SetUVs(3, uv3);
    m->SetUVs(4, uv); // no such channel
    EXPECT_EQ(m->uv(), uv);
    EXPECT_EQ(m->GetUVs(0)[2], (Vector4{1, 1, 0, 0}));
    EXPECT_EQ(m->GetUVs(3), uv3);
    EXPECT_TRUE(m->GetUVs(4).empty());

    EXPECT_EQ(m->uploadCount(), 0);
    m->UploadMeshData();
    m->UploadMeshData(true);
    EXPECT_EQ(m->uploadCount(), 2);
    EXPECT_FALSE(m->isReadable());

    m->Clear();
    EXPECT_EQ(m->vertexCount(), 0);
    EXPECT_TRUE(m->triangles().empty());
    EXPECT_TRUE(m->GetUVs(3).empty());
}

TEST_F(ComponentTest, MeshFilterMeshIsAnIndependentCopyMadeOnce) {
    Mesh* shared = Quad();
    auto* f = GameObject::Create("f")->AddComponent<MeshFilter>();
    f->SetSharedMesh(shared);
    Mesh* own = f->mesh();
    ASSERT_NE(own, shared);
    EXPECT_EQ(f->mesh(), own);
    EXPECT_EQ(f->sharedMesh(), own);
    EXPECT_EQ(own->triangles(), shared->triangles());
    EXPECT_EQ(own->name(), "quad Instance");
    own->Clear();
    EXPECT_EQ(shared->vertexCount(), 4);
}

TEST_F(ComponentTest, SkinnedMeshRendererBonesReadNullOnceDestroyed) {
    auto* root = GameObject::Create("root");
    auto* hip = GameObject::Create("hip");
    hip->transform()->SetParent(root->transform());
    auto* smr = root->AddComponent<SkinnedMeshRenderer>();
    smr->SetBones({root->transform(), hip->transform()});
    smr->SetRootBone(hip->transform());
    Object::DestroyImmediate(hip);
    EXPECT_EQ(smr->bones(), (std::vector<Transform*>{root->transform(), nullptr}));
    EXPECT_EQ(smr->rootBone(), nullptr);
}

TEST_F(ComponentTest, ParticleSystemsPlayAndStopWithTheirChildren) {
    auto* parent = GameObject::Create("fx");
    auto* child = GameObject::Create("spark");
    child->transform()->SetParent(parent->transform());
    child->SetActive(false);
    auto* p = parent->AddComponent<ParticleSystem>();
    auto* c = child->AddComponent<ParticleSystem>();
    p->shape().radius = 2.5f;
    p->Play();
    EXPECT_TRUE(p->isPlaying());
    EXPECT_TRUE(c->isPlaying()) << "inactive children too";
    p->Stop(false);
    EXPECT_TRUE(p->isStopped());
    EXPECT_TRUE(c->isPlaying());
    p->Pause();
    EXPECT_TRUE(c->isPaused());
    EXPECT_FLOAT_EQ(p->shape().radius, 2.5f);
}

TEST_F(ComponentTest, EveryEngineComponentIsCreatableByName) {
    const char* names[] = {"Camera",       "Canvas",         "CanvasGroup",         "MeshFilter",
                           "MeshRenderer", "ParticleSystem", "SkinnedMeshRenderer", "SpriteRenderer"};
    auto* go = GameObject::Create("built");
    for (const char* name : names) {
        auto c = TypeRegistry::Create(name);
        ASSERT_NE(c, nullptr) << name;
        EXPECT_EQ(c->Type().name, name);
        Component* added = go->AddComponent(std::move(c));
        EXPECT_EQ(go->GetComponent(name), added);
    }
    EXPECT_EQ(TypeRegistry::Create("Renderer"), nullptr) << "not addable on its own";
    EXPECT_EQ(TypeRegistry::Create("Transform"), nullptr);
    EXPECT_EQ(TypeRegistry::Create(""), nullptr);
}

namespace {
struct Widget : Component {
    ZOR_OBJECT(Widget, Component, "Test.Widget")
};
struct OtherWidget : Component {
    ZOR_OBJECT(Widget, Component, "Other.Widget")
};
} // namespace

TEST_F(ComponentTest, RegisteredTypesResolveByFullNameBeforeShortName) {
    TypeRegistry::Register<Widget>();
    TypeRegistry::Register<OtherWidget>();
    EXPECT_EQ(&TypeRegistry::Create("Other.Widget")->Type(), &OtherWidget::StaticType());
    EXPECT_EQ(&TypeRegistry::Create("Test.Widget")->Type(), &Widget::StaticType());
    EXPECT_EQ(&TypeRegistry::Create("Widget")->Type(), &Widget::StaticType()) << "first registered";
    static int made = 0;
    made = 0;
    TypeRegistry::Register(Widget::StaticType(), [] {
        ++made;
        return std::unique_ptr<Component>(std::make_unique<Widget>());
    });
    TypeRegistry::Create("Test.Widget");
    EXPECT_EQ(made, 1) << "registering again replaces the factory";
}
