// Widgets reached by path: the path rule, the result of every getter when the child or its
// component is missing (one table), setters that change nothing then, and the helpers.
#include "PanelsFixture.h"
#include "engine/core/Application.h"
#include "engine/core/Input.h"
#include "engine/core/Platform.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/layout/RectTransformUtility.h"
#include "engine/ui/text/Text.h"
#include "ui/UIModuleBase.h"
#include "ui/UIUtil.h"

#include <functional>
#include <sstream>

namespace uipanels {
namespace {

using engine::Transform;
using Zor::UIUtil;

std::string Show(const engine::Vector2& v) {
    std::ostringstream s;
    s << "(" << v.x << ", " << v.y << ")";
    return s.str();
}
std::string Show(const engine::Vector3& v) {
    std::ostringstream s;
    s << "(" << v.x << ", " << v.y << ", " << v.z << ")";
    return s.str();
}
std::string Show(const engine::Color& c) {
    std::ostringstream s;
    s << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
    return s.str();
}
std::string Show(float v) {
    std::ostringstream s;
    s << v;
    return s.str();
}
std::string Show(bool v) {
    return v ? "true" : "false";
}
std::string Show(const std::string& v) {
    return "\"" + v + "\"";
}
std::string Show(const void* p) {
    return p ? "object" : "null";
}

struct WidgetPathTest : PanelsTest {
    // Panel/Root/{Title (a text), Icon (an image), Plain (a rect only)}, and Panel/Hidden (inactive)
    // with Hidden/Deep.
    void SetUp() override {
        PanelsTest::SetUp();
        panel = MakeRect("Panel", nullptr, {800, 600});
        content = MakeRect("Root", panel, {400, 300});
        title = MakeRect("Title", content)->gameObject()->AddComponent<engine::Text>();
        icon = MakeRect("Icon", content)->gameObject()->AddComponent<engine::Image>();
        plain = MakeRect("Plain", content);
        hidden = MakeRect("Hidden", panel);
        hidden->gameObject()->SetActive(false);
        deep = MakeRect("Deep", hidden);
    }
    engine::RectTransform* panel = nullptr;
    engine::RectTransform* content = nullptr;
    engine::Text* title = nullptr;
    engine::Image* icon = nullptr;
    engine::RectTransform* plain = nullptr;
    engine::RectTransform* hidden = nullptr;
    engine::RectTransform* deep = nullptr;
};

TEST_F(WidgetPathTest, DirectChildrenByExactNameOnly) {
    EXPECT_EQ(UIUtil::FindChild(panel, "Root/Title"), title->transform());
    EXPECT_EQ(UIUtil::FindChild(panel, "Hidden/Deep"), deep); // inactive on the way
    EXPECT_EQ(UIUtil::FindChild(panel, "Title"), nullptr);    // no search below the first level
    EXPECT_EQ(UIUtil::FindChild(panel, "root/Title"), nullptr);
    EXPECT_EQ(UIUtil::FindChild(nullptr, "Root"), nullptr);
    MakeRect("Title", content); // a second of the same name: the first wins
    EXPECT_EQ(UIUtil::FindChild(panel, "Root/Title"), title->transform());
    EXPECT_EQ(UIUtil::GetChildComponent(panel, "Root/Icon", "Image"), icon);
    EXPECT_EQ(UIUtil::GetChildComponent(panel, "Root/Icon", "UI.Graphic"), icon); // a base, by full name
    EXPECT_EQ(UIUtil::GetChildComponent<engine::Graphic>(panel, "Root/Title"), title);
}

// Every getter of the family: on a path that names no object, from no transform, and (for those
// whose component is not the rect transform every child here has) on "Root/Plain", which has none.
struct DefaultCase {
    std::string getter;
    std::function<std::string(Transform*, std::string_view)> read;
    std::string expected;
    bool needsComponent; // false: only a missing child gives the default
};

const std::vector<DefaultCase>& DefaultCases() {
    static const std::vector<DefaultCase> cases = {
        {"FindChild", [](Transform* t, std::string_view p) { return Show(UIUtil::FindChild(t, p)); }, "null",
         false},
        {"GetChildComponent",
         [](Transform* t, std::string_view p) { return Show(UIUtil::GetChildComponent(t, p, "Text")); },
         "null", true},
        {"IsChildActive", [](Transform* t, std::string_view p) { return Show(UIUtil::IsChildActive(t, p)); },
         "false", false},
        {"GetText", [](Transform* t, std::string_view p) { return Show(UIUtil::GetText(t, p)); }, "\"\"",
         true},
        {"GetImage", [](Transform* t, std::string_view p) { return Show(UIUtil::GetImage(t, p)); }, "null",
         true},
        {"GetColor", [](Transform* t, std::string_view p) { return Show(UIUtil::GetColor(t, p)); },
         "(0, 0, 0, 0)", true},
        {"IsInteractable",
         [](Transform* t, std::string_view p) { return Show(UIUtil::IsInteractable(t, p)); }, "false", true},
        {"IsToggled", [](Transform* t, std::string_view p) { return Show(UIUtil::IsToggled(t, p)); }, "false",
         true},
        {"GetSliderValue",
         [](Transform* t, std::string_view p) { return Show(UIUtil::GetSliderValue(t, p)); }, "0", true},
        {"GetScrollBarValue",
         [](Transform* t, std::string_view p) { return Show(UIUtil::GetScrollBarValue(t, p)); }, "0", true},
        {"GetScrollRectValue",
         [](Transform* t, std::string_view p) { return Show(UIUtil::GetScrollRectValue(t, p)); }, "(0, 0)",
         true},
        {"GetScrollRectValueH",
         [](Transform* t, std::string_view p) { return Show(UIUtil::GetScrollRectValueH(t, p)); }, "0", true},
        {"GetScrollRectValueV",
         [](Transform* t, std::string_view p) { return Show(UIUtil::GetScrollRectValueV(t, p)); }, "0", true},
        {"GetInputFieldText",
         [](Transform* t, std::string_view p) { return Show(UIUtil::GetInputFieldText(t, p)); }, "\"\"",
         true},
        {"GetWidth", [](Transform* t, std::string_view p) { return Show(UIUtil::GetWidth(t, p)); }, "0",
         false},
        {"GetHeight", [](Transform* t, std::string_view p) { return Show(UIUtil::GetHeight(t, p)); }, "0",
         false},
        {"GetScale", [](Transform* t, std::string_view p) { return Show(UIUtil::GetScale(t, p)); },
         "(0, 0, 0)", false},
        {"GetImageFillAmount",
         [](Transform* t, std::string_view p) { return Show(UIUtil::GetImageFillAmount(t, p)); }, "1", true},
    };
    return cases;
}

TEST_F(WidgetPathTest, EveryGetterGivesItsDefaultForAMissingObjectAndLogsNothing) {
    engine::LogCapture log;
    for (const DefaultCase& c : DefaultCases()) {
        EXPECT_EQ(c.read(panel, "Root/Missing"), c.expected) << c.getter << " on a missing child";
        EXPECT_EQ(c.read(nullptr, "Root/Title"), c.expected) << c.getter << " from no transform";
        if (c.needsComponent) {
            EXPECT_EQ(c.read(panel, "Root/Plain"), c.expected) << c.getter << " on a child without it";
        }
    }
    // The same through a module's own transform.
    auto* module = panel->gameObject()->AddComponent<Zor::UIModuleBase>();
    EXPECT_EQ(module->GetText("Root/Plain"), "");
    EXPECT_EQ(module->GetImageFillAmount("Nothing"), 1.0f);
    EXPECT_EQ(module->GetColor("Nothing"), engine::Color(0, 0, 0, 0));
    EXPECT_EQ(module->Find("Nothing"), nullptr);
    EXPECT_EQ(log.Lines().size(), 0u);
}

TEST_F(WidgetPathTest, SettersOnMissingObjectsChangeNothingAndLogNothing) {
    engine::LogCapture log;
    for (std::string_view path : {"Root/Missing", "Root/Plain"}) {
        UIUtil::SetText(panel, path, "x");
        UIUtil::SetImage(panel, path, nullptr);
        UIUtil::SetColor(panel, path, 1, 0, 0);
        UIUtil::SetInteractable(panel, path, false);
        UIUtil::SetToggled(panel, path, true);
        UIUtil::SetSliderValue(panel, path, 0.5f);
        UIUtil::SetScrollBarValue(panel, path, 0.5f);
        UIUtil::SetScrollRectValue(panel, path, {0.5f, 0.5f});
        UIUtil::SetScrollRectValueH(panel, path, 0.5f);
        UIUtil::SetScrollRectValueV(panel, path, 0.5f);
        UIUtil::SetInputFieldText(panel, path, "x");
        UIUtil::SetImageFillAmount(panel, path, 0.5f);
        UIUtil::SetPosToTouchPoint(panel, path);
        UIUtil::SetDropdownOptions(panel, path, {"a"});
    }
    UIUtil::SetChildActive(panel, "Root/Missing", false);
    UIUtil::SetWidth(nullptr, "Root", 10);
    UIUtil::SetScale(panel, "Missing", {2, 2, 2});
    EXPECT_EQ(log.Lines().size(), 0u);
    EXPECT_EQ(plain->sizeDelta(), engine::Vector2(100, 100));
    EXPECT_EQ(title->text(), "");
}

TEST_F(WidgetPathTest, TheFamilyReachesItsComponents) {
    UIUtil::SetText(panel, "Root/Title", "你好");
    EXPECT_EQ(UIUtil::GetText(panel, "Root/Title"), "你好");
    UIUtil::SetColor(panel, "Root/Icon", 1, 0.5f, 0.25f);
    EXPECT_EQ(icon->color(), engine::Color(1, 0.5f, 0.25f, 1));
    UIUtil::SetColor(panel, "Root/Icon", 1, 0.5f, 0.25f, 0.5f);
    EXPECT_EQ(UIUtil::GetColor(panel, "Root/Icon"), engine::Color(1, 0.5f, 0.25f, 0.5f));
    UIUtil::SetColor(panel, "Root/Title", engine::Color::red); // any graphic
    EXPECT_EQ(title->color(), engine::Color::red);
    UIUtil::SetImageFillAmount(panel, "Root/Icon", 0.25f);
    EXPECT_EQ(UIUtil::GetImageFillAmount(panel, "Root/Icon"), 0.25f);

    // A stretched rectangle keeps its anchors when resized.
    plain->SetAnchorMin({0, 0});
    plain->SetAnchorMax({1, 1});
    plain->SetSizeDelta({0, 0});
    EXPECT_EQ(UIUtil::GetWidth(panel, "Root/Plain"), 400.0f);
    UIUtil::SetWidth(panel, "Root/Plain", 250);
    UIUtil::SetHeight(panel, "Root/Plain", 100);
    EXPECT_EQ(plain->anchorMax(), engine::Vector2(1, 1));
    EXPECT_EQ(UIUtil::GetWidth(panel, "Root/Plain"), 250.0f);
    EXPECT_EQ(UIUtil::GetHeight(panel, "Root/Plain"), 100.0f);
    UIUtil::SetScale(panel, "Root/Plain", {2, 2, 1});
    EXPECT_EQ(UIUtil::GetScale(panel, "Root/Plain"), engine::Vector3(2, 2, 1));

    UIUtil::SetChildActive(panel, "Hidden", true);
    EXPECT_TRUE(UIUtil::IsChildActive(panel, "Hidden"));
    EXPECT_TRUE(UIUtil::IsChildActive(panel, "Hidden/Deep"));
}

TEST_F(WidgetPathTest, SettingAToggleRaisesItsChangeEvent) {
    auto* toggle = MakeRect("Sound", content)->gameObject()->AddComponent<engine::Toggle>();
    std::vector<bool> heard;
    toggle->onValueChanged().AddListener([&heard](bool on) { heard.push_back(on); });
    UIUtil::SetToggled(panel, "Root/Sound", true);
    UIUtil::SetToggled(panel, "Root/Sound", true);
    EXPECT_TRUE(UIUtil::IsToggled(panel, "Root/Sound"));
    EXPECT_EQ(heard, (std::vector<bool>{true}));
}

TEST_F(WidgetPathTest, DropdownOptionsAreReplacedInOrder) {
    auto* dropdown = MakeRect("Server", content)->gameObject()->AddComponent<engine::Dropdown>();
    dropdown->AddOptions(std::vector<std::string>{"old"});
    UIUtil::SetDropdownOptions(panel, "Root/Server", {"a", "b", "c", std::nullopt});
    ASSERT_EQ(dropdown->options().size(), 4u);
    EXPECT_EQ(dropdown->options()[0].text, "a");
    EXPECT_EQ(dropdown->options()[2].text, "c");
    EXPECT_EQ(dropdown->options()[3].text, "");
}

TEST_F(WidgetPathTest, NameToLayerIsAnExactMatch) {
    const std::pair<const char*, int> cases[] = {
        {"UIBack", 0}, {"UINormal", 1}, {"UIFront", 2},   {"UICover", 3},       {"UIOverLay", 4},
        {"UIHud", 5},  {"uihud", 6},    {"UIOverlay", 6}, {"MaxUILayerNum", 6}, {"", 6}};
    for (auto [name, value] : cases) {
        EXPECT_EQ(UIUtil::NameToLayer(name), value) << name;
    }
}

TEST_F(WidgetPathTest, SiblingOrderOfAPlainModule) {
    auto* a = MakeRect("A", content)->gameObject()->AddComponent<Zor::UIModuleBase>();
    a->ToBottom();
    EXPECT_EQ(a->transform()->GetSiblingIndex(), 0);
    a->ToTop();
    EXPECT_EQ(a->transform()->GetSiblingIndex(), content->childCount() - 1);
}

TEST_F(WidgetPathTest, TheVibrationIsRecorded) {
    const int before = engine::Platform::Requests().vibrations;
    UIUtil::TriggerVibrate();
    EXPECT_EQ(engine::Platform::Requests().vibrations, before + 1);
}

// A scroll view 200 x 200 over a content 200 wide and 1000 tall, items 100 tall stacked from the
// top (item i centred 100 i + 50 below the content's top).
struct ScrollCentreTest : WidgetPathTest {
    void SetUp() override {
        WidgetPathTest::SetUp();
        view = MakeRect("View", content, {200, 200});
        scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
        list = MakeRect("Content", view, {200, 1000});
        list->SetAnchorMin({0, 1});
        list->SetAnchorMax({0, 1});
        list->SetPivot({0, 1});
        list->SetAnchoredPosition({0, 0});
        scroll->SetContent(list);
        scroll->horizontal = false;
        for (int i = 0; i < 10; ++i) {
            engine::RectTransform* item = MakeRect("Item" + std::to_string(i), list, {200, 100});
            item->SetAnchorMin({0, 1});
            item->SetAnchorMax({0, 1});
            item->SetPivot({0, 1}); // not centred: ClearPivotOffset finds the centre
            item->SetAnchoredPosition({0, -100.0f * i});
            items.push_back(item);
        }
        engine::Canvas::ForceUpdateCanvases();
    }
    engine::RectTransform* view = nullptr;
    engine::ScrollRect* scroll = nullptr;
    engine::RectTransform* list = nullptr;
    std::vector<engine::RectTransform*> items;
};

TEST_F(ScrollCentreTest, ACentredTargetKeepsThePositionAndOnesBeyondTheEndsClamp) {
    scroll->SetVerticalNormalizedPosition(0.5f); // the view shows items 4 and 5: centre at 500
    engine::Canvas::ForceUpdateCanvases();
    const engine::Vector2 now = scroll->normalizedPosition();
    // Item 4's centre sits 450 below the top, 50 above the view's centre.
    engine::Vector2 toFour = UIUtil::GetTargetScrollRectValue(view, items[4]);
    EXPECT_NEAR(toFour.y, now.y + 50.0f / 800.0f, 1e-4);
    EXPECT_EQ(toFour.x, now.x); // the content is no wider than the view: kept, never NaN
    items[4]->SetAnchoredPosition({0, -400.0f - 50.0f}); // moved so that it is centred
    EXPECT_NEAR(UIUtil::GetTargetScrollRectValue(view, items[4]).y, now.y, 1e-4);
    EXPECT_EQ(UIUtil::GetTargetScrollRectValue(view, items[0]).y, 1.0f);
    EXPECT_EQ(UIUtil::GetTargetScrollRectValue(view, items[9]).y, 0.0f);
}

TEST_F(ScrollCentreTest, ContentNoLargerThanTheViewKeepsTheCurrentValue) {
    list->SetSizeDelta({200, 150});
    engine::Canvas::ForceUpdateCanvases();
    const engine::Vector2 now = scroll->normalizedPosition();
    const engine::Vector2 target = UIUtil::GetTargetScrollRectValue(view, items[1]);
    EXPECT_EQ(target.x, now.x);
    EXPECT_EQ(target.y, now.y);
    EXPECT_EQ(UIUtil::GetTargetScrollRectValue(plain, items[1]), engine::Vector2(0, 0)); // no scroll view
}

TEST_F(WidgetPathTest, TheCentreOfARectangleWhateverItsPivot) {
    plain->SetPivot({0, 0});
    plain->SetAnchoredPosition({10, 20});
    const engine::Vector3 centre = UIUtil::ClearPivotOffset(plain);
    const engine::Vector3 expected =
        content->TransformPoint(plain->localPosition() + engine::Vector3(50, 50, 0));
    EXPECT_NEAR(centre.x, expected.x, 1e-4);
    EXPECT_NEAR(centre.y, expected.y, 1e-4);
    EXPECT_EQ(UIUtil::ClearPivotOffset(panel), panel->localPosition()); // no parent: local is world
    EXPECT_EQ(UIUtil::ClearPivotOffset(nullptr), engine::Vector3(0, 0, 0));
}

TEST_F(WidgetPathTest, ThePointerPlacementNeedsACanvasAbove) {
    engine::Input::MoveMouse({700, 400});
    Frame(); // the frame's input takes the pointer
    UIUtil::SetPosToTouchPoint(panel, "Root/Plain");
    EXPECT_EQ(plain->localPosition(), engine::Vector3(0, 0, 0)); // no canvas: nothing
    auto* canvas = panel->gameObject()->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::RenderMode::ScreenSpaceOverlay;
    engine::Canvas::ForceUpdateCanvases();
    UIUtil::SetPosToTouchPoint(panel, "Root/Plain");
    engine::Vector2 expected;
    ASSERT_TRUE(engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(content, {700, 400}, nullptr,
                                                                                 expected));
    EXPECT_NEAR(plain->localPosition().x, expected.x, 1e-3);
    EXPECT_NEAR(plain->localPosition().y, expected.y, 1e-3);
    EXPECT_EQ(plain->localPosition().z, 0.0f);
    engine::Input::BeginTouch(1, {100, 100});
    engine::Input::BeginTouch(2, {640, 360}); // the last touch counts
    Frame();
    UIUtil::SetPosToTouchPoint(panel, "Root/Plain");
    ASSERT_TRUE(engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(content, {640, 360}, nullptr,
                                                                                 expected));
    EXPECT_NEAR(plain->localPosition().x, expected.x, 1e-3);
}

} // namespace
} // namespace uipanels
