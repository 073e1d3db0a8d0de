// One frame of drawing: cameras in depth order, their clears, targets and viewports, the listeners
// and the image-effect chain around the draw, and the renderers' meshes and sprites drawn unlit.
#include "RenderHelpers.h"
#include "engine/core/Log.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace engine;
using rendertest::Effect;
using rendertest::FrameHook;

struct RenderPipelineTest : rendertest::PipelineTest {};

TEST_F(RenderPipelineTest, CamerasRunInDepthOrderWithPreRenderEffectsAndPostRenderAroundEachDraw) {
    std::vector<std::string> log;
    for (auto [name, depth] : {std::pair{"A", 1.0f}, {"B", -1.0f}}) {
        Camera* camera = OrthoCamera(name, depth);
        auto* hook = camera->gameObject()->AddComponent<FrameHook>();
        hook->pre = [&log, n = std::string(name)] {
            log.push_back(n + ".pre");
        };
        hook->post = [&log, n = std::string(name)] {
            log.push_back(n + ".post");
        };
        auto* effect = camera->gameObject()->AddComponent<Effect>();
        effect->run = [&log, n = std::string(name)](RenderTexture* s, RenderTexture* d) {
            log.push_back(n + ".effect");
            Graphics::Blit(s, d);
        };
    }
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"B.pre", "B.effect", "B.post", "A.pre", "A.effect", "A.post"}));
    EXPECT_EQ(RenderPipeline::lastFrame().cameras, 2);
    EXPECT_EQ(RenderTexture::TemporaryStats().live, 0);
    for (Camera* c : Camera::allCameras()) {
        EXPECT_EQ(c->renderCount(), 1);
    }
}

TEST_F(RenderPipelineTest, ClearFlagsOfASecondCameraOnTheRightHalf) {
    struct Case {
        CameraClearFlags flags;
        bool withEffect;
        Color right;
    };
    const Case cases[] = {
        {CameraClearFlags::SolidColor, false, Color::green},
        {CameraClearFlags::Skybox, false, Color::green},
        {CameraClearFlags::Depth, false, Color::red},
        {CameraClearFlags::Nothing, false, Color::red},
        {CameraClearFlags::Depth, true, Color::red},
        {CameraClearFlags::SolidColor, true, Color::green},
    };
    for (const Case& c : cases) {
        Camera* first = OrthoCamera("first", 0, Color::red);
        Camera* second = OrthoCamera("second", 1, Color::green);
        second->clearFlags = c.flags;
        second->rect = Rect(0.5f, 0, 0.5f, 1);
        if (c.withEffect) {
            second->gameObject()->AddComponent<Effect>();
        }
        Frame();
        EXPECT_EQ(Screen().GetPixel(1, 1), Color::red) << static_cast<int>(c.flags);
        EXPECT_EQ(Screen().GetPixel(6, 4), c.right)
            << static_cast<int>(c.flags) << " effect " << c.withEffect;
        Object::DestroyImmediate(first->gameObject());
        Object::DestroyImmediate(second->gameObject());
    }
}

TEST_F(RenderPipelineTest, AnOrthographicCameraDrawsAMeshUnlitWithItsMaterialColour) {
    OrthoCamera("cam", 0, Color::blue);
    Quad("quad", -1, -1, 1, 1, 5, MaterialOf(Color(1, 0, 0, 1)));
    Frame();
    for (auto [x, y] : {std::pair{3, 2}, {4, 3}, {3, 3}, {4, 2}}) {
        EXPECT_EQ(Screen().GetPixel(x, y), Color::red) << x << "," << y;
    }
    for (auto [x, y] : {std::pair{2, 2}, {5, 3}, {3, 1}, {4, 4}}) {
        EXPECT_EQ(Screen().GetPixel(x, y), Color::blue) << x << "," << y;
    }
    EXPECT_EQ(RenderPipeline::lastFrame().items, 1);
    EXPECT_EQ(RenderPipeline::lastFrame().triangles, 2);
}

TEST_F(RenderPipelineTest, VertexColoursTextureAndPropertyBlockMultiply) {
    OrthoCamera("cam");
    auto* texture = ObjectStore::Create<Texture2D>(1, 1);
    texture->SetPixel(0, 0, Color(1, 1, 0.5f, 1));
    Material* material = MaterialOf(Color(1, 1, 1, 1));
    material->SetMainTexture(texture);
    MeshRenderer* renderer = Quad("quad", -4, -3, 4, 3, 5, material);
    Mesh* mesh = renderer->GetComponent<MeshFilter>()->sharedMesh();
    const std::array<Color32, 4> colours{Color32(255, 0, 255, 255), Color32(255, 0, 255, 255),
                                         Color32(255, 0, 255, 255), Color32(255, 0, 255, 255)};
    mesh->SetColors(colours);
    Frame();
    EXPECT_EQ(Color32(Screen().GetPixel(4, 3)), Color32(Color(1, 0, 0.5f, 1)));
    MaterialPropertyBlock block;
    block.SetColor("_Color", Color(0.5f, 1, 1, 1));
    renderer->SetPropertyBlock(block);
    Frame();
    EXPECT_EQ(Color32(Screen().GetPixel(4, 3)), Color32(Color(0.5f, 0, 0.5f, 1)));
}

TEST_F(RenderPipelineTest, OpaqueMeshesAreDepthTestedTransparentOnesBlendFarFirst) {
    OrthoCamera("cam");
    // The far opaque quad is made first: the near one still wins, drawn first by distance and
    // then tested against.
    Quad("far", -4, -3, 4, 3, 10, MaterialOf(Color::green, 2000));
    Quad("near", -4, -3, 0, 3, 5, MaterialOf(Color::red, 2000));
    Frame();
    EXPECT_EQ(Screen().GetPixel(1, 1), Color::red);
    EXPECT_EQ(Screen().GetPixel(6, 1), Color::green);
    // Transparent: the far one first, the near one blended over it.
    Quad("glass far", -4, -3, 4, 3, 3, MaterialOf(Color(0, 0, 1, 1)));
    Quad("glass near", -4, -3, 4, 3, 2, MaterialOf(Color(1, 1, 1, 0.5f)));
    Frame();
    EXPECT_EQ(Screen().GetPixel(6, 1), Color(0.5f, 0.5f, 1, 1));
}

TEST_F(RenderPipelineTest, APerspectiveCameraClipsAMeshThatReachesBehindIt) {
    Camera* camera = OrthoCamera("cam");
    camera->orthographic = false;
    camera->fieldOfView = 90;
    // A floor one unit below the eye from behind the camera to far in front of it.
    auto* go = GameObject::Create("floor");
    auto* mesh = ObjectStore::Create<Mesh>();
    const std::array<Vector3, 4> v{Vector3{-50, -1, -10}, {-50, -1, 100}, {50, -1, 100}, {50, -1, -10}};
    const std::array<int, 6> t{0, 1, 2, 2, 3, 0};
    mesh->SetVertices(v);
    mesh->SetTriangles(t);
    go->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
    go->AddComponent<MeshRenderer>()->SetSharedMaterial(MaterialOf(Color::green));
    Frame();
    EXPECT_EQ(Screen().GetPixel(4, 0), Color::green) << "the floor fills the bottom rows";
    EXPECT_EQ(Screen().GetPixel(4, 5), Color::black) << "nothing above the horizon";
}

TEST_F(RenderPipelineTest, CullingMaskAndDisabledRenderersLeaveObjectsOut) {
    Camera* camera = OrthoCamera("cam");
    MeshRenderer* left = Quad("left", -4, -3, 0, 3, 5, MaterialOf(Color::red));
    MeshRenderer* right = Quad("right", 0, -3, 4, 3, 5, MaterialOf(Color::red));
    left->gameObject()->SetLayer(31);
    camera->cullingMask = ~(1u << 31);
    right->SetEnabled(false);
    Frame();
    EXPECT_EQ(Screen().GetPixel(1, 1), Color::black);
    EXPECT_EQ(Screen().GetPixel(6, 1), Color::black);
    camera->cullingMask = 1u << 31;
    right->SetEnabled(true);
    Frame();
    EXPECT_EQ(Screen().GetPixel(1, 1), Color::red) << "bit 31 works";
    EXPECT_EQ(Screen().GetPixel(6, 1), Color::black);
}

TEST_F(RenderPipelineTest, ACameraWithATargetTextureDrawsThereAndAPreRenderRedirectCountsAtOnce) {
    Camera* camera = OrthoCamera("model view", 0, Color::clear);
    auto* target = ObjectStore::Create<RenderTexture>(8, 6, 24);
    camera->SetTargetTexture(target);
    Quad("model", -1, -1, 1, 1, 5, MaterialOf(Color::red));
    Frame();
    EXPECT_EQ(target->GetPixel(4, 3), Color::red);
    EXPECT_EQ(target->GetPixel(0, 0), Color::clear);
    EXPECT_EQ(Screen().GetPixel(4, 3), Color::black) << "the screen is not the target";

    auto* other = ObjectStore::Create<RenderTexture>(8, 6, 24);
    auto* hook = camera->gameObject()->AddComponent<FrameHook>();
    hook->pre = [camera, other] {
        camera->SetTargetTexture(other);
    };
    Frame();
    EXPECT_EQ(other->GetPixel(4, 3), Color::red);
}

TEST_F(RenderPipelineTest, EffectChainRunsInComponentOrderAndTheLastWritesTheTarget) {
    Camera* camera = OrthoCamera("cam", 0, Color(0, 0, 0, 1));
    camera->allowHDR = false;
    auto* first = camera->gameObject()->AddComponent<Effect>();
    auto* second = camera->gameObject()->AddComponent<Effect>();
    Color seen;
    first->run = [](RenderTexture* s, RenderTexture* d) {
        rendertest::AddColor(s, d, Color(0.5f, 0, 0, 0));
    };
    second->run = [&](RenderTexture* s, RenderTexture* d) {
        seen = s->GetPixel(0, 0);
        rendertest::AddColor(s, d, Color(0, 0.25f, 0, 0));
    };
    Frame();
    EXPECT_EQ(seen, Color(0.5f, 0, 0, 1)) << "the second sees the first's image";
    EXPECT_EQ(Screen().GetPixel(7, 5), Color(0.5f, 0.25f, 0, 1));
    const auto& requests = RenderTexture::TemporaryStats().requests;
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests.front(), (RenderTexture::Request{8, 6, 24, RenderTextureFormat::Default}));
    EXPECT_EQ(RenderTexture::TemporaryStats().live, 0);
}

TEST_F(RenderPipelineTest, AnEffectDisabledDuringTheChainFinishesItAndIsOutNextFrame) {
    Camera* camera = OrthoCamera("cam");
    auto* first = camera->gameObject()->AddComponent<Effect>();
    auto* second = camera->gameObject()->AddComponent<Effect>();
    int secondRuns = 0;
    first->run = [&](RenderTexture* s, RenderTexture* d) {
        second->SetEnabled(false);
        Graphics::Blit(s, d);
    };
    second->run = [&](RenderTexture* s, RenderTexture* d) {
        ++secondRuns;
        Graphics::Blit(s, d);
    };
    Frame();
    EXPECT_EQ(secondRuns, 1);
    Frame();
    EXPECT_EQ(secondRuns, 1);
    EXPECT_EQ(RenderTexture::TemporaryStats().live, 0);
}

TEST_F(RenderPipelineTest, EffectsOfAPartialViewportWriteOnlyThatRegion) {
    Camera* camera = OrthoCamera("cam", 0, Color::black);
    camera->rect = Rect(0, 0, 0.5f, 0.5f);
    camera->gameObject()->AddComponent<Effect>()->run = [](RenderTexture* s, RenderTexture* d) {
        EXPECT_EQ(s->width(), 4);
        EXPECT_EQ(s->height(), 3);
        rendertest::AddColor(s, d, Color(1, 0, 0, 0));
    };
    Frame();
    EXPECT_EQ(Screen().GetPixel(3, 2), Color::red);
    EXPECT_EQ(Screen().GetPixel(4, 2), Color::black);
    EXPECT_EQ(Screen().GetPixel(3, 3), Color::black);
    EXPECT_EQ(RenderTexture::TemporaryStats().live, 0);
}

TEST_F(RenderPipelineTest, AThrowingListenerIsLoggedAndTheOthersRun) {
    Camera* camera = OrthoCamera("cam", 0, Color::red);
    camera->gameObject()->AddComponent<FrameHook>()->pre = [] {
        throw std::runtime_error("boom");
    };
    bool ran = false;
    camera->gameObject()->AddComponent<FrameHook>()->pre = [&] {
        ran = true;
    };
    LogCapture capture;
    Frame();
    EXPECT_TRUE(ran);
    EXPECT_TRUE(capture.Contains(LogType::Exception, "FrameHook.OnPreRender"));
    EXPECT_EQ(Screen().GetPixel(0, 0), Color::red);
}

TEST_F(RenderPipelineTest, TheScreenFollowsTheResolutionAndStartsEachFrameBlack) {
    Screen().Fill(Color::white);
    Frame();
    EXPECT_EQ(Screen().GetPixel(0, 0), Color::black);
    engine::Screen::SetResolution(3, 2);
    Frame();
    EXPECT_EQ(Screen().width(), 3);
    EXPECT_EQ(Screen().height(), 2);
    EXPECT_EQ(Screen().GetPixel(2, 1), Color::black);
}

TEST_F(RenderPipelineTest, SpritesAndSkinnedMeshesDrawToo) {
    OrthoCamera("cam");
    auto* texture = ObjectStore::Create<Texture2D>(2, 1);
    texture->filterMode = FilterMode::Point;
    texture->SetPixel(0, 0, Color::white);
    texture->SetPixel(1, 0, Color::green);
    // 2 x 1 pixels at 1 pixel per unit, pivot at the lower left: world x 0..2, y -1..0, pixels 4
    // and 5 of row 2.
    auto* go = GameObject::Create("sprite");
    go->transform()->SetPosition({0, -1, 5});
    auto* sprite = go->AddComponent<SpriteRenderer>();
    sprite->SetSprite(Sprite::Create(texture, Rect(0, 0, 2, 1), {0, 0}, 1));
    sprite->color = Color(1, 0, 0, 1);
    auto* skinnedObject = GameObject::Create("skinned");
    skinnedObject->transform()->SetPosition({0, 0, 5});
    auto* skinned = skinnedObject->AddComponent<SkinnedMeshRenderer>();
    skinned->SetSharedMesh(QuadMesh(-4, 2, -3, 3));
    skinned->SetSharedMaterial(MaterialOf(Color::blue));
    Frame();
    EXPECT_EQ(Screen().GetPixel(4, 2), Color::red);
    EXPECT_EQ(Screen().GetPixel(5, 2), Color::black) << "green times red";
    EXPECT_EQ(Screen().GetPixel(0, 5), Color::blue);
    sprite->flipX = true;
    Frame();
    EXPECT_EQ(Screen().GetPixel(3, 2), Color::red);
    EXPECT_EQ(Screen().GetPixel(4, 2), Color::black);
}

} // namespace
