// 3D models in the UI: the model views' indices and roots, the picture a view draws into its
// render textures and onto the screen, their sizes and lives, the viewport that follows its
// element, the renderers that join the panel's sorting and clip, and dragging to turn a model.
#include "ModelFixture.h"
#include "engine/render/RenderPipeline.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/graphics/RectMask.h"
#include "ui/model/ModelSlots.h"
#include "ui/model/UIModelRenderer.h"
#include "ui/model/UIModelView.h"
#include "ui/model/UIModelViewport.h"

#include <cmath>
#include <functional>

namespace uipanels {
namespace {

using engine::Color;
using engine::Vector3;
using Zor::PanelBehaviour;
using Zor::UIModelRenderer;
using Zor::UIModelView;
using Zor::UIModelViewport;

struct ModelViewsTest : ModelTest {
    // A screen overlay canvas with a raw image of `size` in the middle carrying a model view (the
    // view's rectangle is the raw image's), over a green square of `back` (none when zero).
    UIModelView* ViewOnScreen(const engine::Vector2& size = {100, 100},
                              const engine::Vector2& back = {0, 0}) {
        engine::RectTransform* canvasRect = MakeRect("Canvas", nullptr, {1280, 720});
        canvasRect->gameObject()->AddComponent<engine::Canvas>()->renderMode =
            engine::RenderMode::ScreenSpaceOverlay;
        if (back.x > 0) {
            AddUnder<engine::Image>(canvasRect, "Back", back)->SetColor(Color::green);
        }
        auto* view = AddUnder<engine::RawImage>(canvasRect, "View", size)->gameObject();
        return view->AddComponent<UIModelView>();
    }
    static engine::PointerEventData Drag(float dx) {
        engine::PointerEventData e(nullptr);
        e.delta = {dx, 0};
        return e;
    }
};

TEST_F(ModelViewsTest, RootPlacesOfTheFirstIndicesAndPastTheRepeat) {
    struct Case {
        int index;
        Vector3 view, viewport;
    };
    const Case cases[] = {
        {0, {0, 100, 0}, {0, 200, 0}},         {1, {10, 150, 0}, {10, 200, 0}},
        {2, {20, 200, 0}, {20, 200, 0}},       {57, {70, 1450, 0}, {570, 200, 0}},
        {149, {490, 1550, 0}, {1490, 200, 0}}, {150, {500, 100, 0}, {1500, 200, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UIModelView::ModelRootPosition(c.index), c.view) << c.index;
        EXPECT_EQ(UIModelViewport::ModelRootPosition(c.index), c.viewport) << c.index;
    }
}

TEST_F(ModelViewsTest, ViewsTakeTheLowestFreeIndexAndTheTwoFamiliesNeverMeet) {
    UIModelView* a = ViewOnScreen();
    UIModelView* b = ViewOnScreen();
    UIModelView* c = ViewOnScreen();
    EXPECT_EQ(a->modelIndex(), 0);
    EXPECT_EQ(b->modelIndex(), 1);
    EXPECT_EQ(c->modelIndex(), 2);
    EXPECT_EQ(a->modelRoot()->name(), "ModelRoot_0");
    EXPECT_EQ(a->modelRoot()->parent(), UIModelView::globalUIModelRoot());
    EXPECT_EQ(UIModelView::globalUIModelRoot()->name(), "UIModelRoot");
    EXPECT_EQ(a->modelRoot()->gameObject()->layer(), engine::LayerMask::NameToLayer("UIModel"));

    engine::Object::DestroyImmediate(b->gameObject());
    UIModelView* d = ViewOnScreen();
    EXPECT_EQ(d->modelIndex(), 1) << "the freed index is taken again";
    EXPECT_EQ(d->modelRoot()->localPosition(), Vector3(10, 150, 0));

    // View 2 and viewport 2 have the same local place; their shared roots keep them apart.
    PanelBehaviour* panel = OpenPanel("Main");
    UIModelViewport* v0 = AddUnder<UIModelViewport>(panel->Root(), "P0");
    UIModelViewport* v1 = AddUnder<UIModelViewport>(panel->Root(), "P1");
    UIModelViewport* v2 = AddUnder<UIModelViewport>(panel->Root(), "P2");
    EXPECT_EQ(v0->modelIndex(), 0);
    EXPECT_EQ(v2->modelIndex(), 2);
    EXPECT_EQ(v2->modelRoot()->name(), "ModelViewportRoot_2");
    EXPECT_EQ(v2->modelRoot()->localPosition(), c->modelRoot()->localPosition());
    EXPECT_GT((v2->modelRoot()->position() - c->modelRoot()->position()).magnitude(), 1000.0f);
    EXPECT_EQ(v1->modelRoot()->parent()->name(), "UIModelViewportRoot");
}

TEST_F(ModelViewsTest, AViewDrawsItsModelIntoBothTexturesAndShowsItOverTheUi) {
    UIModelView* view = ViewOnScreen({100, 100}, {140, 140});
    view->SetModel(QuadModel("Gem", Color::red));
    Frame();
    engine::RenderTexture* black = view->blackRenderTexture();
    engine::RenderTexture* white = view->whiteRenderTexture();
    ASSERT_NE(black, nullptr);
    ASSERT_NE(white, nullptr);
    EXPECT_EQ(black->GetPixel(50, 50), Color::red) << "the model's pixels";
    EXPECT_EQ(black->GetPixel(2, 2), Color(0, 0, 0, 1)) << "cleared to black around it";
    EXPECT_EQ(white->GetPixel(50, 50).r, 1.0f);
    EXPECT_EQ(white->GetPixel(2, 2), Color(1, 1, 1, 1)) << "cleared to white around it";

    const engine::RenderTexture& screen = *engine::RenderPipeline::screen();
    EXPECT_EQ(screen.GetPixel(640, 360), Color::red) << "the model on the screen";
    EXPECT_EQ(screen.GetPixel(640 - 48, 360 - 48), Color::green) << "the UI behind shows around it";
    EXPECT_EQ(screen.GetPixel(640 - 52, 360), Color::green);

    view->SetGrayValue(1);
    Frame();
    const Color gray = engine::RenderPipeline::screen()->GetPixel(640, 360);
    EXPECT_NEAR(gray.r, Color::red.grayscale(), 1e-4f);
    EXPECT_NEAR(gray.g, Color::red.grayscale(), 1e-4f);
    EXPECT_EQ(view->material()->GetFloat("_GrayValue"), 1.0f);
    view->SetGrayValue(3);
    EXPECT_EQ(view->grayValue(), 1.0f) << "kept in 0..1";
    view->SetGrayValue(-1);
    EXPECT_EQ(view->grayValue(), 0.0f);
}

TEST_F(ModelViewsTest, TheViewsPartsAsTheyAreMade) {
    UIModelView* view = ViewOnScreen();
    engine::GameObject* model = QuadModel("Gem", Color::red);
    view->SetModel(model);
    EXPECT_EQ(model->name(), "UIModel");
    EXPECT_EQ(model->transform()->parent(), view->modelRoot());
    EXPECT_EQ(model->transform()->localPosition(), Vector3(0, -1, 3.73f));
    EXPECT_NEAR(model->transform()->localEulerAngles().y, 180, 1e-3f);
    EXPECT_EQ(model->layer(), engine::LayerMask::NameToLayer("UIModel"));
    view->SetModelName("Hero");
    EXPECT_EQ(model->name(), "Hero") << "renamed at once";
    EXPECT_EQ(view->modelName(), "Hero");
    view->SetScale(2);
    EXPECT_EQ(model->transform()->localScale(), Vector3(2, 2, 2));

    for (engine::Camera* camera : {view->blackCamera(), view->whiteCamera()}) {
        EXPECT_EQ(camera->transform()->parent(), view->modelRoot());
        EXPECT_EQ(camera->fieldOfView, 25);
        EXPECT_EQ(camera->farClipPlane, 100);
        EXPECT_EQ(camera->cullingMask, 1u << 8);
        EXPECT_EQ(camera->clearFlags, engine::CameraClearFlags::SolidColor);
        EXPECT_FALSE(camera->allowHDR || camera->allowMSAA || camera->useOcclusionCulling);
        EXPECT_EQ(camera->orthographicSize, 1);
    }
    EXPECT_EQ(view->blackCamera()->name(), "BlackCamera");
    EXPECT_EQ(view->whiteCamera()->backgroundColor, Color(1, 1, 1, 1));
    EXPECT_EQ(view->blackRenderTexture()->name(), "Black");
    EXPECT_EQ(view->blackRenderTexture()->format(), engine::RenderTextureFormat::ARGB32);
    EXPECT_EQ(view->whiteRenderTexture()->format(), engine::RenderTextureFormat::R8);
    EXPECT_EQ(view->whiteRenderTexture()->filterMode, engine::FilterMode::Point);
    EXPECT_EQ(view->rawImage()->texture(), view->blackRenderTexture());
    EXPECT_EQ(view->material()->shader()->name(), "Zor/UI/UIModel");
    EXPECT_EQ(view->material()->GetTexture("_WhiteTex"), view->whiteRenderTexture());
    view->SetCameraFieldOfView(40);
    view->SetOrthographic(true);
    EXPECT_EQ(view->whiteCamera()->fieldOfView, 40);
    EXPECT_TRUE(view->blackCamera()->orthographic);
}

TEST_F(ModelViewsTest, TexturesFollowTheElementsSizeInScreenPixelsAndLiveOnlyWhileEnabled) {
    struct Case {
        int screenW, screenH;
        engine::Vector2 size;
        int w, h;
    };
    const Case cases[] = {
        {1280, 720, {100, 100}, 100, 100},
        {2560, 1080, {400, 300}, 600, 450},
        {1280, 720, {0, 0}, 1, 1}, // not laid out yet: still something to draw into
        {1280, 720, {0.4f, 30}, 1, 30},
    };
    for (const Case& c : cases) {
        engine::Screen::SetResolution(c.screenW, c.screenH);
        UIModelView* view = ViewOnScreen(c.size);
        EXPECT_EQ(view->blackRenderTexture()->width(), c.w) << c.size.x;
        EXPECT_EQ(view->blackRenderTexture()->height(), c.h) << c.size.y;
        EXPECT_EQ(view->whiteRenderTexture()->width(), c.w);
        engine::Object::DestroyImmediate(view->gameObject()->transform()->parent()->gameObject());
    }
    engine::Screen::SetResolution(1280, 720);

    UIModelView* view = ViewOnScreen({100, 100});
    engine::GameObject* model = QuadModel("Gem", Color::red);
    view->SetModel(model);
    engine::Ref<engine::RenderTexture> first(view->blackRenderTexture());
    view->SetEnabled(false);
    EXPECT_EQ(view->blackRenderTexture(), nullptr);
    EXPECT_EQ(view->blackCamera()->targetTexture(), nullptr);
    EXPECT_EQ(view->whiteCamera()->targetTexture(), nullptr);
    EXPECT_FALSE(view->modelRoot()->gameObject()->activeSelf());
    Frame();
    EXPECT_FALSE(first) << "destroyed";
    engine::Cast<engine::RectTransform>(view->transform())->SetSizeDelta({64, 32});
    view->SetEnabled(true);
    EXPECT_EQ(view->blackRenderTexture()->width(), 64) << "made again at the size of the time";
    EXPECT_EQ(view->blackRenderTexture()->height(), 32);
    EXPECT_EQ(view->blackCamera()->targetTexture(), view->blackRenderTexture());

    engine::Ref<engine::GameObject> cameraObject(view->blackCamera()->gameObject());
    engine::Ref<engine::Transform> modelRoot(view->modelRoot());
    engine::Ref<engine::Material> material(view->material());
    engine::Ref<engine::GameObject> shown(model);
    engine::Object::DestroyImmediate(view->gameObject());
    Frame();
    EXPECT_FALSE(cameraObject);
    EXPECT_FALSE(modelRoot);
    EXPECT_FALSE(shown) << "the model goes with its root";
    EXPECT_FALSE(material);
    EXPECT_EQ(UIModelView::s_slots().takenCount(), 0);
}

TEST_F(ModelViewsTest, TheViewportIsTheElementsScreenRectangleAndFollowsItWhileThePanelIsOpen) {
    PanelBehaviour* panel = OpenPanel("Main");
    UIModelViewport* viewport = AddUnder<UIModelViewport>(panel->Root(), "Viewport", {200, 100});
    engine::GameObject* model = QuadModel("Gem", Color::red);
    viewport->SetModel(model);
    engine::Camera* camera = viewport->renderCamera();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->name(), "RenderCamera");
    EXPECT_EQ(camera->depth, 11);
    EXPECT_EQ(camera->clearFlags, engine::CameraClearFlags::Depth);
    EXPECT_EQ(camera->backgroundColor.a, 0);
    EXPECT_EQ(camera->targetTexture(), nullptr);
    Frame();
    auto near = [](const engine::Rect& a, const engine::Rect& b) {
        return std::abs(a.x - b.x) < 1e-3f && std::abs(a.y - b.y) < 1e-3f &&
               std::abs(a.width - b.width) < 1e-3f && std::abs(a.height - b.height) < 1e-3f;
    };
    const engine::Rect centred(540.0f / 1280, 310.0f / 720, 200.0f / 1280, 100.0f / 720);
    EXPECT_TRUE(near(camera->rect, centred)) << camera->rect.x << " " << camera->rect.y;

    // Moving (as in a scroll list) and scaling (as the open tween does) bring no size notice.
    auto* rect = engine::Cast<engine::RectTransform>(viewport->transform());
    rect->SetAnchoredPosition({100, 0});
    Frame();
    EXPECT_TRUE(near(camera->rect, engine::Rect(640.0f / 1280, 310.0f / 720, 200.0f / 1280, 100.0f / 720)));
    panel->Root()->SetLocalScale({0.5f, 0.5f, 1});
    Frame();
    EXPECT_TRUE(near(camera->rect, engine::Rect(640.0f / 1280, 335.0f / 720, 100.0f / 1280, 50.0f / 720)))
        << camera->rect.x << " " << camera->rect.y << " " << camera->rect.width;

    // Its picture goes straight onto the screen, inside that rectangle.
    const engine::RenderTexture& screen = *engine::RenderPipeline::screen();
    EXPECT_EQ(screen.GetPixel(690, 360), Color::red);
    EXPECT_NE(screen.GetPixel(690, 400), Color::red) << "outside the viewport";

    viewport->SetCameraDepth(20);
    EXPECT_EQ(camera->depth, 20);
    viewport->SetEnabled(false);
    EXPECT_FALSE(viewport->modelRoot()->gameObject()->activeSelf());
}

TEST_F(ModelViewsTest, AClosedPanelsViewportKeepsItsLastRectangle) {
    PanelBehaviour* panel = OpenPanel("Main");
    UIModelViewport* viewport = AddUnder<UIModelViewport>(panel->Root(), "Viewport", {200, 100});
    Frame();
    const engine::Rect open = viewport->renderCamera()->rect;
    panel->Deactivate();
    engine::Cast<engine::RectTransform>(viewport->transform())->SetAnchoredPosition({100, 0});
    viewport->UpdateViewport();
    EXPECT_EQ(viewport->renderCamera()->rect, open);
}

TEST_F(ModelViewsTest, RenderersJoinThePanelsSortingLayerAboveIt) {
    PanelBehaviour* panel = OpenPanel("Main");
    panel->SetSortingOrder(100);
    UIModelRenderer* holder = AddUnder<UIModelRenderer>(panel->Root(), "Holder");
    engine::GameObject* model = RendererTree("Unit", 2, 1);
    holder->SetModel(model);
    EXPECT_EQ(model->transform()->parent(), holder->transform());
    EXPECT_EQ(model->transform()->localPosition(), Vector3(0, 0, -1));
    EXPECT_EQ(model->layer(), panel->gameObject()->layer());
    auto orders = [&] {
        std::vector<int> out;
        for (engine::Renderer* r : model->GetComponentsInChildren<engine::Renderer>(true)) {
            EXPECT_EQ(r->sortingLayerName(), "UINormal");
            out.push_back(r->sortingOrder());
        }
        return out;
    };
    EXPECT_EQ(orders(), (std::vector<int>{101, 102, 103})) << "the inactive one counts too";
    panel->SetSortingOrder(150);
    EXPECT_EQ(orders(), (std::vector<int>{151, 152, 153}));
    holder->SetSortingOrderOffset(5);
    EXPECT_EQ(orders(), (std::vector<int>{155, 156, 157}));

    holder->SetScaleScale({1, 2, 3});
    holder->SetModelScale(2);
    EXPECT_EQ(model->transform()->localScale(), Vector3(2, 4, 6));

    // Another model in its place leaves the first where it is.
    engine::GameObject* next = RendererTree("Next", 0);
    holder->SetModel(next);
    EXPECT_EQ(model->transform()->parent(), holder->transform());
    EXPECT_EQ(next->GetComponent<engine::Renderer>()->sortingOrder(), 155);
}

TEST_F(ModelViewsTest, TheClipFollowsAnActiveRectMaskAndTurningItOffKeepsOtherProperties) {
    PanelBehaviour* panel = OpenPanel("Main");
    Frame(); // the canvas update places the panel in its camera's view
    const float scale = panel->transform()->lossyScale().x;
    EXPECT_NE(scale, 1.0f) << "a camera canvas's world scale";
    engine::RectTransform* area = MakeRect("Area", panel->Root(), {300, 200});
    UIModelRenderer* holder = AddUnder<UIModelRenderer>(area, "Holder");
    engine::GameObject* model = RendererTree("Unit", 1);
    holder->SetModel(model);
    engine::Renderer* child = model->transform()->GetChild(0)->gameObject()->GetComponent<engine::Renderer>();
    engine::MaterialPropertyBlock other;
    other.SetFloat("_UVSpeed", 3);
    child->SetPropertyBlock(other);
    holder->SetEnableClip(true);

    const engine::Rect clip(-150, -100, 300, 200);
    holder->SetClipRect(clip, true);
    EXPECT_FALSE(holder->validClipRect()) << "no rect mask above: the flag handed in is not taken";
    engine::MaterialPropertyBlock block;
    child->GetPropertyBlock(block);
    EXPECT_FALSE(block.HasProperty(UIModelRenderer::s_useUIRectClipNameId));

    auto* mask = area->gameObject()->AddComponent<engine::RectMask>();
    holder->SetClipRect(clip, false);
    EXPECT_TRUE(holder->validClipRect());
    const engine::Vector4 scaled = engine::Vector4(-150, -100, 150, 100) * scale;
    EXPECT_EQ(holder->clipRect(), scaled) << "times the panel's world scale";
    child->GetPropertyBlock(block);
    EXPECT_EQ(block.GetVector("_ClipRect"), scaled);
    EXPECT_EQ(block.GetFloat("_UseUIRectClip"), 1);
    EXPECT_EQ(block.GetFloat("_UVSpeed"), 3);

    holder->SetEnableClip(false);
    for (engine::Renderer* r : model->GetComponentsInChildren<engine::Renderer>(true)) {
        engine::MaterialPropertyBlock after;
        r->GetPropertyBlock(after);
        EXPECT_FALSE(after.HasProperty(UIModelRenderer::s_clipRectNameId));
        EXPECT_FALSE(after.HasProperty(UIModelRenderer::s_useUIRectClipNameId));
    }
    child->GetPropertyBlock(block);
    EXPECT_EQ(block.GetFloat("_UVSpeed"), 3) << "what another component set stays";

    mask->SetEnabled(false);
    holder->SetEnableClip(true);
    holder->SetClipRect(clip, true);
    EXPECT_FALSE(holder->validClipRect()) << "a disabled mask does not clip";
}

TEST_F(ModelViewsTest, DraggingTurnsTheModelOneDegreeAPixelWhereRotationIsOn) {
    PanelBehaviour* panel = OpenPanel("Main");
    struct Case {
        const char* what;
        std::function<void(bool)> enable;
        std::function<void(engine::PointerEventData&)> drag;
        std::function<float()> yaw;
        float before, after;
    };
    UIModelView* view = ViewOnScreen();
    UIModelViewport* viewport = AddUnder<UIModelViewport>(panel->Root(), "Viewport");
    UIModelRenderer* holder = AddUnder<UIModelRenderer>(panel->Root(), "Holder");
    view->SetModel(QuadModel("A", Color::red));
    viewport->SetModel(QuadModel("B", Color::red));
    holder->SetModel(QuadModel("C", Color::red));
    const Case cases[] = {
        {"view", [&](bool on) { view->SetEnableRotate(on); }, [&](auto& e) { view->OnDrag(e); },
         [&] { return view->angles().y; }, 180, 150},
        {"viewport", [&](bool on) { viewport->SetEnableRotate(on); }, [&](auto& e) { viewport->OnDrag(e); },
         [&] { return viewport->angles().y; }, 180, 150},
        {"renderer", [&](bool on) { holder->SetEnableDragRotate(on); }, [&](auto& e) { holder->OnDrag(e); },
         [&] { return holder->modelAngles().y; }, 0, -30},
    };
    for (const Case& c : cases) {
        engine::PointerEventData e = Drag(30);
        c.enable(false);
        c.drag(e);
        EXPECT_EQ(c.yaw(), c.before) << c.what << ": rotation off";
        c.enable(true);
        c.drag(e);
        EXPECT_EQ(c.yaw(), c.after) << c.what;
    }
    EXPECT_NEAR(view->model()->transform()->localEulerAngles().y, 150, 1e-3f) << "applied to the model";
    EXPECT_NEAR(holder->model()->transform()->localEulerAngles().y, 330, 1e-3f);
}

} // namespace
} // namespace uipanels
