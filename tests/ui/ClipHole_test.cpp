// The tutorial hole mask: the hole's place and size for a table of targets (and none, and a mask of
// no size), the gate for clicks, presses and drags through a ray cast that must hit the target's
// own object, the forced pointer up, and the drag mode's drop-area report.
#include "UiFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/ObjectStore.h"
#include "engine/math/Rect.h"
#include "engine/render/FragmentProgram.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/events/BaseRaycaster.h"
#include "engine/ui/events/EventHandlers.h"
#include "engine/ui/events/EventSystem.h"
#include "ui/tutorial/ClipHole.h"
#include "ui/tutorial/ClipImage.h"
#include "ui/tutorial/ClipMaskShader.h"

#include <fmt/format.h>

#include <cmath>
#include <string>
#include <vector>

namespace uiwidgets {
namespace {

using Zor::ClipHole;

// Hits the objects whose screen rectangle holds the pointer, in the order they were added.
class AreaRaycaster final : public engine::BaseRaycaster {
    ZOR_OBJECT(AreaRaycaster, engine::BaseRaycaster, "Test.AreaRaycaster")
public:
    std::vector<std::pair<engine::Ref<engine::GameObject>, engine::Rect>> areas;
    void Raycast(const engine::PointerEventData& e, std::vector<engine::RaycastResult>& out) override {
        for (const auto& [object, rect] : areas) {
            if (object && rect.Contains(e.position)) {
                engine::RaycastResult r;
                r.gameObject = object;
                r.module = this;
                out.push_back(r);
            }
        }
    }
    const engine::Camera* eventCamera() const override { return nullptr; }
};

// Records the pointer events that reach its object.
class Heard final : public engine::Behaviour,
                    public engine::IPointerDownHandler,
                    public engine::IPointerUpHandler,
                    public engine::IPointerClickHandler,
                    public engine::IBeginDragHandler,
                    public engine::IDragHandler,
                    public engine::IEndDragHandler {
    ZOR_OBJECT(Heard, engine::Behaviour, "Test.Heard")
public:
    std::vector<std::string> events;
    void OnPointerDown(engine::PointerEventData&) override { events.push_back("down"); }
    void OnPointerUp(engine::PointerEventData&) override { events.push_back("up"); }
    void OnPointerClick(engine::PointerEventData& e) override {
        events.push_back(e.button == engine::PointerEventData::InputButton::Left ? "click"
                                                                                 : "click(not left)");
    }
    void OnBeginDrag(engine::PointerEventData&) override { events.push_back("begin"); }
    void OnDrag(engine::PointerEventData&) override { events.push_back("drag"); }
    void OnEndDrag(engine::PointerEventData& e) override {
        events.push_back(fmt::format("end on {}", e.pointerEnter ? e.pointerEnter->name() : "none"));
    }
};

struct ClipHoleTest : UiTest {
    engine::GameObject* canvas = nullptr;
    ClipImage* mask = nullptr;
    ClipHole* hole = nullptr;
    AreaRaycaster* raycaster = nullptr;
    std::vector<std::string> reports;

    void SetUp() override {
        UiTest::SetUp();
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        canvas = MakeObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        raycaster = canvas->AddComponent<AreaRaycaster>();
        auto* maskObject = MakeObject("Mask");
        auto* maskRect = maskObject->GetComponent<engine::RectTransform>();
        maskRect->SetParent(canvas->transform(), false);
        maskRect->SetSizeDelta({1080, 1920});
        mask = maskObject->AddComponent<ClipImage>();
        hole = maskObject->AddComponent<ClipHole>();
        engine->Step(0.0f);
    }
    // A target of that size with its pivot at that screen point, hit inside its rectangle.
    engine::RectTransform* Target(const std::string& name, const engine::Vector2& at,
                                  const engine::Vector2& size, const engine::Vector2& pivot = {0.5f, 0.5f},
                                  bool hit = true) {
        auto* rect = MakeObject(name)->GetComponent<engine::RectTransform>();
        rect->SetParent(canvas->transform(), false);
        rect->SetSizeDelta(size);
        rect->SetPivot(pivot);
        rect->SetPosition({at.x, at.y, 0});
        rect->gameObject()->AddComponent<Heard>();
        if (hit) {
            raycaster->areas.push_back(
                {rect->gameObject(),
                 engine::Rect(at.x - pivot.x * size.x, at.y - pivot.y * size.y, size.x, size.y)});
        }
        return rect;
    }
    static std::vector<std::string>& HeardBy(engine::RectTransform* rect) {
        return rect->gameObject()->GetComponent<Heard>()->events;
    }
    ClipHole::OnClickClipHoleCallback Reporter() {
        return ClipHole::OnClickClipHoleCallback::FromFunction([this](const script::LuaValue&,
                                                                      engine::Transform* target,
                                                                      bool inTarget) {
            reports.push_back(fmt::format("{} {}", target ? target->gameObject()->name() : "none", inTarget));
        });
    }
    engine::PointerEventData
    At(const engine::Vector2& p,
       engine::PointerEventData::InputButton b = engine::PointerEventData::InputButton::Left) {
        auto e = Pointer(b);
        e.position = p;
        return e;
    }
    float Uv(const char* name) const { return mask->material()->GetFloat(name); }
};

TEST_F(ClipHoleTest, TheHoleFollowsItsTarget) {
    struct Case {
        const char* name;
        engine::Vector2 at, size, pivot, center, holeSize;
    };
    const Case cases[] = {
        {"centred target",
         {540, 960},
         {200, 100},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {240.0f / 1080, 120.0f / 1920}},
        {"pivot at the corner", {440, 910}, {200, 100}, {0, 0}, {0.5f, 0.5f}, {240.0f / 1080, 120.0f / 1920}},
        {"near the origin", {108, 192}, {108, 192}, {0.5f, 0.5f}, {0.1f, 0.1f}, {0.12f, 0.12f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hole->OnClipTarget(Target(c.name, c.at, c.size, c.pivot), Reporter(), 1);
        engine->Step(0.1f);
        EXPECT_NEAR(Uv("_CenterX"), c.center.x, 1e-5f);
        EXPECT_NEAR(Uv("_CenterY"), c.center.y, 1e-5f);
        EXPECT_NEAR(Uv("_ClipWidth"), c.holeSize.x, 1e-5f);
        EXPECT_NEAR(Uv("_ClipHeight"), c.holeSize.y, 1e-5f);
    }
    EXPECT_NEAR(Uv("_ClipWidth"), 0.12f, 1e-5f);
    EXPECT_NE(mask->material(), engine::Graphic::defaultGraphicMaterial()) << "a material of its own";

    hole->OffClipTarget();
    engine->Step(0.1f);
    EXPECT_EQ(Uv("_ClipWidth"), 0.0f) << "no target, no hole";
    EXPECT_EQ(Uv("_CenterX"), 0.0f);

    hole->OnClipTarget(Target("T", {540, 960}, {200, 100}), Reporter(), 1);
    mask->rectTransform()->SetSizeDelta({0, 0});
    engine->Step(0.1f);
    for (const char* name : {"_CenterX", "_CenterY", "_ClipWidth", "_ClipHeight"}) {
        EXPECT_EQ(Uv(name), 0.0f) << name << ": a mask of no size writes no infinities";
    }
}

TEST_F(ClipHoleTest, ClipImageHoleEdgesAreInside) {
    mask->SetClipUV({0.5f, 0.5f}, {0.2f, 0.4f});
    const std::pair<engine::Vector2, bool> points[] = {
        {{0.5f, 0.5f}, true},   {{0.4f, 0.3f}, true},   {{0.6f, 0.7f}, true},
        {{0.39f, 0.5f}, false}, {{0.5f, 0.71f}, false},
    };
    for (const auto& [uv, inside] : points) {
        EXPECT_EQ(mask->IsInClipRect(uv), inside) << fmt::format("{}", uv);
    }
}

// The mask's shader, as the renderer finds it by the material's shader: clear inside the hole (edges
// included), the image's colour elsewhere, and no hole at all when its size is 0.
TEST_F(ClipHoleTest, TheMaskShaderLeavesTheHoleClear) {
    engine::Shader* shader = engine::Shader::Find(Zor::ClipMaskShader::kName);
    ASSERT_NE(shader, nullptr) << "registered with the engine";
    mask->SetMaterial(engine::ObjectStore::Create<engine::Material>(shader));
    mask->SetClipUV({0.5f, 0.5f}, {0.2f, 0.4f});
    ASSERT_EQ(mask->material()->shader(), shader);
    const engine::FragmentProgram& program = engine::FragmentPrograms::Find(shader->name());
    const auto alphaAt = [&](float u, float v) {
        engine::FragmentInput in;
        in.color = {0, 0, 0, 0.6f};
        in.uv0 = {u, v, 0, 0};
        in.material = mask->material();
        return program(in).a;
    };
    const struct {
        float u, v, alpha;
    } cases[] = {
        {0.5f, 0.5f, 0.0f},  {0.4f, 0.3f, 0.0f},  {0.6f, 0.7f, 0.0f},
        {0.39f, 0.5f, 0.6f}, {0.5f, 0.71f, 0.6f}, {0.0f, 0.0f, 0.6f},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(alphaAt(c.u, c.v), c.alpha) << c.u << ", " << c.v;
    }
    mask->SetClipUV({0.5f, 0.5f}, {0.0f, 0.0f});
    EXPECT_FLOAT_EQ(alphaAt(0.5f, 0.5f), 0.6f) << "a hole of no size";
}

TEST_F(ClipHoleTest, ClicksReachOnlyTheTargetsOwnObject) {
    auto* target = Target("Button", {540, 960}, {200, 100});
    auto* child = MakeObject("Label")->GetComponent<engine::RectTransform>();
    child->gameObject()->AddComponent<Heard>();
    child->SetParent(target, false);
    raycaster->areas.insert(raycaster->areas.begin(), {child->gameObject(), engine::Rect(600, 960, 40, 40)});
    hole->OnClipTarget(target, Reporter(), 1);

    auto onTarget = At({500, 950});
    hole->OnPointerClick(onTarget);
    auto onChild = At({610, 970}); // the child is hit, and the target under it: the target is found
    hole->OnPointerClick(onChild);
    auto elsewhere = At({100, 100});
    hole->OnPointerClick(elsewhere);
    auto right = At({500, 950}, engine::PointerEventData::InputButton::Right);
    hole->OnPointerClick(right);
    EXPECT_EQ(HeardBy(target), (std::vector<std::string>{"click", "click", "click"}));
    EXPECT_EQ(reports,
              (std::vector<std::string>{"Button true", "Button true", "Button false", "Button true"}));
    EXPECT_TRUE(HeardBy(child).empty());

    raycaster->areas.erase(raycaster->areas.begin() + 1); // now only the child is hit there
    reports.clear();
    hole->OnPointerClick(onChild);
    EXPECT_EQ(reports, std::vector<std::string>{"Button false"}) << "a child of the target does not count";
}

TEST_F(ClipHoleTest, APressOnTheTargetAlwaysEndsThere) {
    auto* target = Target("Button", {540, 960}, {200, 100});
    hole->OnClipTarget(target, Reporter(), 1);
    auto down = At({540, 960});
    hole->OnPointerDown(down);
    EXPECT_TRUE(hole->targetIsDowning());
    auto up = At({10, 10});
    hole->OnPointerUp(up);
    auto outsideDown = At({10, 10});
    hole->OnPointerDown(outsideDown);
    hole->OnPointerUp(up);
    EXPECT_EQ(HeardBy(target), (std::vector<std::string>{"down", "up"}))
        << "forced up; nothing for the outside press";
}

TEST_F(ClipHoleTest, WithoutATargetAClickIsNotInTheTarget) {
    hole->OnClipTarget(Target("Button", {540, 960}, {200, 100}), Reporter(), 1);
    hole->SetTargetRect(nullptr);
    auto e = At({540, 960});
    hole->OnPointerClick(e);
    EXPECT_EQ(reports, std::vector<std::string>{"none false"});
    hole->OffClipTarget();
    hole->OnPointerClick(e);
    EXPECT_EQ(reports.size(), 1u) << "no callback after OffClipTarget";
    hole->OnClipTarget(Target("Other", {540, 960}, {200, 100}), Reporter(), script::LuaValue());
    hole->OnPointerClick(e);
    EXPECT_EQ(reports.size(), 1u) << "no caller, no report";
}

TEST_F(ClipHoleTest, DragModeReportsTheDropArea) {
    auto* source = Target("Source", {200, 200}, {100, 100});
    // The drop area's own graphic covers its lower left quarter; a child of it sits in the upper right.
    auto* drop = Target("Drop", {800, 800}, {200, 200}, {0.5f, 0.5f}, false);
    raycaster->areas.push_back({drop->gameObject(), engine::Rect(700, 700, 100, 100)});
    auto* dropChild = MakeObject("DropChild")->GetComponent<engine::RectTransform>();
    dropChild->SetParent(drop, false);
    raycaster->areas.push_back({dropChild->gameObject(), engine::Rect(850, 850, 20, 20)});
    hole->SetDragTarget(source, drop, Reporter(), 1);

    auto click = At({200, 200});
    hole->OnPointerClick(click);
    EXPECT_EQ(reports, std::vector<std::string>{"Source false"}) << "clicks are not passed in drag mode";
    EXPECT_TRUE(HeardBy(source).empty());
    reports.clear();

    struct Drag {
        const char* name;
        engine::Vector2 from, to;
        std::vector<std::string> heard;
        std::vector<std::string> reported;
    };
    const Drag drags[] = {
        {"onto the drop area", {200, 200}, {780, 780}, {"begin", "drag", "end on Drop"}, {"Source true"}},
        {"onto a child of the drop area",
         {200, 200},
         {855, 855},
         {"begin", "drag", "end on none"},
         {"Source false"}},
        {"begun elsewhere", {500, 500}, {780, 780}, {}, {}},
    };
    for (const Drag& d : drags) {
        SCOPED_TRACE(d.name);
        HeardBy(source).clear();
        reports.clear();
        auto begin = At(d.from);
        hole->OnBeginDrag(begin);
        auto move = At(d.to);
        hole->OnDrag(move);
        auto end = At(d.to);
        hole->OnEndDrag(end);
        EXPECT_EQ(HeardBy(source), d.heard);
        EXPECT_EQ(reports, d.reported);
        EXPECT_FALSE(hole->isDraging());
    }
}

TEST_F(ClipHoleTest, AClickInTheHoleAfterAFingerDraggedOnTheMaskGoesThrough) {
    // The frame of the click: the one after the finger's end, or that very frame (a slow frame
    // gathers both).
    struct Case {
        const char* name;
        bool sameFrame;
    };
    const Case cases[] = {{"the frame after the touch", false}, {"the frame the touch ends", true}};
    auto* target = Target("Button", {540, 960}, {200, 100});
    raycaster->areas.insert(raycaster->areas.begin(),
                            {mask->gameObject(), engine::Rect(0, 0, 1080, 1920)}); // on top
    hole->OnClipTarget(target, Reporter(), 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeardBy(target).clear();
        reports.clear();
        engine::Input::BeginTouch(0, {540, 100});
        engine->Step(0.1f);
        for (float y : {130.0f, 160.0f, 240.0f}) {
            engine::Input::MoveTouch(0, {540, y});
            engine->Step(0.1f);
        }
        engine::Input::EndTouch(0);
        if (!c.sameFrame) {
            engine->Step(0.1f);
        }
        engine::Input::MoveMouse({540, 960});
        engine::Input::PressMouseButton(0);
        engine::Input::ReleaseMouseButton(0);
        engine->Step(0.1f);
        engine->Step(0.1f);
        EXPECT_EQ(HeardBy(target), (std::vector<std::string>{"down", "up", "click"}));
        EXPECT_EQ(reports, std::vector<std::string>{"Button true"}) << "the finger's drag made no click";
    }
}

} // namespace
} // namespace uiwidgets
