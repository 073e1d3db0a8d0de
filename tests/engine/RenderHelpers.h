#pragma once
// Scenes for the render pipeline's tests: a small screen, an orthographic camera that maps one
// world unit to one pixel, quads with a material, and behaviours that hook a camera's frame.
#include "RenderFixture.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectStore.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraListener.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Shader.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace rendertest {

// Hooks of a camera's frame, each running a test's function.
class FrameHook : public engine::Behaviour, public engine::CameraListener {
    ZOR_OBJECT(FrameHook, engine::Behaviour, "Test.FrameHook")
public:
    std::function<void()> pre, post;
    void OnPreRender() override {
        if (pre) {
            pre();
        }
    }
    void OnPostRender() override {
        if (post) {
            post();
        }
    }
};

class Effect : public engine::Behaviour, public engine::ImageEffect {
    ZOR_OBJECT(Effect, engine::Behaviour, "Test.Effect")
public:
    // Default: a plain copy.
    std::function<void(engine::RenderTexture*, engine::RenderTexture*)> run;
    void OnRenderImage(engine::RenderTexture* source, engine::RenderTexture* destination) override {
        if (run) {
            run(source, destination);
        } else {
            engine::Graphics::Blit(source, destination);
        }
    }
};

// Every pixel of `source` plus `add` into `destination` (same size).
inline void AddColor(const engine::RenderTexture* source, engine::RenderTexture* destination,
                     const engine::Color& add) {
    for (int y = 0; y < destination->height(); ++y) {
        for (int x = 0; x < destination->width(); ++x) {
            destination->SetPixel(x, y, source->GetPixel(x, y) + add);
        }
    }
}

struct PipelineTest : enginetest::RenderTest {
    static constexpr int kWidth = 8;
    static constexpr int kHeight = 6;

    void SetUp() override {
        RenderTest::SetUp();
        engine::Screen::SetResolution(kWidth, kHeight);
    }

    void Frame() { engine->Step(0.1f); }
    static engine::RenderTexture& Screen() { return *engine::RenderPipeline::screen(); }

    // At the origin looking along +z; orthographic size 3 on the 8 x 6 screen: world (x, y) in
    // [-4, 4] x [-3, 3] covers the pixels one unit per pixel.
    static engine::Camera* OrthoCamera(const std::string& name, float depth = 0,
                                       const engine::Color& background = engine::Color::black) {
        auto* camera = engine::GameObject::Create(name)->AddComponent<engine::Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 3;
        camera->depth = depth;
        camera->clearFlags = engine::CameraClearFlags::SolidColor;
        camera->backgroundColor = background;
        return camera;
    }

    static engine::Material* MaterialOf(const engine::Color& color,
                                        int queue = engine::Shader::kTransparentQueue) {
        auto* material =
            engine::ObjectStore::Create<engine::Material>(engine::Shader::Find("Sprites/Default"));
        material->SetColor(color);
        material->SetRenderQueue(queue);
        return material;
    }

    // A quad over world x0..x1, y0..y1 at depth z, facing the camera.
    static engine::Mesh* QuadMesh(float x0, float y0, float x1, float y1, float z = 0) {
        auto* mesh = engine::ObjectStore::Create<engine::Mesh>();
        const std::array<engine::Vector3, 4> v{
            engine::Vector3{x0, y0, z}, {x0, y1, z}, {x1, y1, z}, {x1, y0, z}};
        const std::array<int, 6> t{0, 1, 2, 2, 3, 0};
        mesh->SetVertices(v);
        mesh->SetTriangles(t);
        return mesh;
    }

    static engine::MeshRenderer* Quad(const std::string& name, float x0, float y0, float x1, float y1,
                                      float distance, engine::Material* material) {
        auto* go = engine::GameObject::Create(name);
        go->transform()->SetPosition({0, 0, distance});
        go->AddComponent<engine::MeshFilter>()->SetSharedMesh(QuadMesh(x0, y0, x1, y1));
        auto* renderer = go->AddComponent<engine::MeshRenderer>();
        renderer->SetSharedMaterial(material);
        return renderer;
    }
};

} // namespace rendertest
