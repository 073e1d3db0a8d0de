// UIEventUtil without a script state: each of the thirteen binders puts exactly one action on its
// control's event with the value the event raises; binding again replaces every runtime listener
// (whoever added it) and keeps the stored calls; nil leaves none; entries of destroyed controls go.
#include "UiFixture.h"
#include "engine/core/Object.h"
#include "ui/buttons/UIEventUtil.h"

#include <fmt/format.h>

#include <functional>
#include <string>
#include <vector>

namespace uiwidgets {
namespace {

using namespace Zor;
namespace Cb = Zor::Callbacks;

struct EventUtilTest : UiTest {
    UIEventUtil* util = nullptr;
    std::vector<std::string> heard;

    void SetUp() override {
        UiTest::SetUp();
        util = MakeObject("EventUtil")->AddComponent<UIEventUtil>();
    }

    template <typename C> C* Control(const char* name) { return MakeObject(name)->AddComponent<C>(); }

    // An action of type A that records "<tag> <values>".
    template <typename A> A Recorder(const std::string& tag) {
        return A::FromFunction(
            [this, tag](auto... v) { heard.push_back((tag + ... + fmt::format(" {}", v))); });
    }
};

// One binder: make its control, bind an action tagged `tag` (or none), raise the control's event.
struct Binder {
    const char* name;
    std::function<void(EventUtilTest&, const std::string* tag)> bind;
    std::function<void()> raise;
    std::function<int()> runtimeListeners;
    const char* heard; // what the action records for the raised value
};

std::vector<Binder> MakeBinders(EventUtilTest& t) {
    std::vector<Binder> out;
    auto add = [&](const char* name, auto* control, auto bindFn, auto& event, auto raise, const char* heard,
                   auto recorderTag) {
        using Action = decltype(recorderTag);
        out.push_back({name,
                       [control, bindFn](EventUtilTest& test, const std::string* tag) {
                           (test.util->*bindFn)(control, tag ? test.Recorder<Action>(*tag) : Action());
                       },
                       [&event, raise] { raise(event); }, [&event] { return event.runtimeListenerCount(); },
                       heard});
    };
    auto* button = t.Control<engine::Button>("Button");
    add(
        "OnButtonClick", button, &UIEventUtil::OnButtonClick, button->onClick(), [](auto& e) { e.Invoke(); },
        "", Cb::Action());
    auto* toggle = t.Control<engine::Toggle>("Toggle");
    add(
        "OnToggleValueChanged", toggle, &UIEventUtil::OnToggleValueChanged, toggle->onValueChanged(),
        [](auto& e) { e.Invoke(true); }, " true", Cb::Action_bool());
    auto* slider = t.Control<engine::Slider>("Slider");
    add(
        "OnSliderValueChanged", slider, &UIEventUtil::OnSliderValueChanged, slider->onValueChanged(),
        [](auto& e) { e.Invoke(0.25f); }, " 0.25", Cb::Action_float());
    auto* scrollRect = t.Control<engine::ScrollRect>("ScrollRect");
    add(
        "OnScrollRectValueChanged", scrollRect, &UIEventUtil::OnScrollRectValueChanged,
        scrollRect->onValueChanged(),
        [](auto& e) {
            e.Invoke(engine::Vector2{0.5f, 1.0f});
        },
        " (0.5, 1.0)", Cb::Action_Vector2());
    auto* scrollbar = t.Control<engine::Scrollbar>("Scrollbar");
    add(
        "OnScrollbarValueChanged", scrollbar, &UIEventUtil::OnScrollbarValueChanged,
        scrollbar->onValueChanged(), [](auto& e) { e.Invoke(0.75f); }, " 0.75", Cb::Action_float());
    auto* field = t.Control<engine::InputField>("InputField");
    add(
        "OnInputFieldValueChanged", field, &UIEventUtil::OnInputFieldValueChanged, field->onValueChanged(),
        [](auto& e) { e.Invoke(std::string("abc")); }, " abc", Cb::Action_string());
    add(
        "OnInputFieldEndEditChanged", field, &UIEventUtil::OnInputFieldEndEditChanged, field->onEndEdit(),
        [](auto& e) { e.Invoke(std::string("done")); }, " done", Cb::Action_string());
    auto* dropdown = t.Control<engine::Dropdown>("Dropdown");
    add(
        "OnDropdownValueChanged", dropdown, &UIEventUtil::OnDropdownValueChanged, dropdown->onValueChanged(),
        [](auto& e) { e.Invoke(2); }, " 2", Cb::Action_int());
    auto* custom = t.Control<UICustomButton>("Custom");
    add(
        "OnCustomButtonClick", custom, &UIEventUtil::OnCustomButtonClick, custom->onClick(),
        [](auto& e) { e.Invoke(); }, "", Cb::Action());
    add(
        "OnCustomButtonPulse", custom, &UIEventUtil::OnCustomButtonPulse, custom->onPulse(),
        [](auto& e) { e.Invoke(); }, "", Cb::Action());
    add(
        "OnCustomButtonLongPress", custom, &UIEventUtil::OnCustomButtonLongPress, custom->onLongPress(),
        [](auto& e) { e.Invoke(); }, "", Cb::Action());
    add(
        "OnCustomButtonPressDown", custom, &UIEventUtil::OnCustomButtonPressDown, custom->onPressDown(),
        [](auto& e) { e.Invoke(); }, "", Cb::Action());
    add(
        "OnCustomButtonPressUp", custom, &UIEventUtil::OnCustomButtonPressUp, custom->onPressUp(),
        [](auto& e) { e.Invoke(); }, "", Cb::Action());
    return out;
}

TEST_F(EventUtilTest, EachBinderKeepsExactlyOneActionOnItsEvent) {
    const std::vector<Binder> binders = MakeBinders(*this);
    ASSERT_EQ(binders.size(), 13u);
    for (const Binder& b : binders) {
        SCOPED_TRACE(b.name);
        heard.clear();
        const std::string first = "first", second = "second";
        b.bind(*this, &first);
        b.bind(*this, &second);
        EXPECT_EQ(b.runtimeListeners(), 1);
        b.raise();
        EXPECT_EQ(heard, std::vector<std::string>{second + b.heard});
        b.bind(*this, nullptr);
        EXPECT_EQ(b.runtimeListeners(), 0);
        heard.clear();
        b.raise();
        EXPECT_TRUE(heard.empty());
    }
    EXPECT_EQ(util->pendingReleaseCount(), 26) << "each replaced action waits for the next frame";
    engine->Step(0.1f);
    EXPECT_EQ(util->pendingReleaseCount(), 0);
}

TEST_F(EventUtilTest, BindingRemovesOtherRuntimeListenersAndKeepsStoredCalls) {
    auto* button = Control<engine::Button>("Button");
    int others = 0;
    button->onClick().AddListener([&] { ++others; });
    engine::PersistentCall stored;
    stored.method = "Close";
    button->onClick().AddPersistentCall(stored);
    util->OnButtonClick(button, Recorder<Cb::Action>("bound"));
    button->onClick().Invoke();
    EXPECT_EQ(others, 0);
    EXPECT_EQ(heard, std::vector<std::string>{"bound"});
    EXPECT_EQ(button->onClick().GetPersistentEventCount(), 1);
}

TEST_F(EventUtilTest, AnActionReplacedInsideItsOwnCallStaysUntilTheNextFrame) {
    auto* button = Control<engine::Button>("Button");
    bool replaced = false;
    util->OnButtonClick(button, Cb::Action::FromFunction([&] {
                            util->OnButtonClick(button, Recorder<Cb::Action>("new"));
                            replaced = true;
                            heard.push_back("old");
                        }));
    button->onClick().Invoke();
    EXPECT_TRUE(replaced);
    EXPECT_EQ(heard, std::vector<std::string>{"old"});
    EXPECT_EQ(util->pendingReleaseCount(), 1);
    button->onClick().Invoke();
    EXPECT_EQ(heard, (std::vector<std::string>{"old", "new"}));
    engine->Step(0.1f);
    EXPECT_EQ(util->pendingReleaseCount(), 0);
}

TEST_F(EventUtilTest, EntriesOfDestroyedControlsAreDropped) {
    auto* button = Control<engine::Button>("Button");
    auto* custom = Control<UICustomButton>("Custom");
    util->OnButtonClick(button, Recorder<Cb::Action>("a"));
    util->OnCustomButtonClick(custom, Recorder<Cb::Action>("b"));
    EXPECT_EQ(util->buttonClickCallbacks().size(), 1);
    engine::Object::DestroyImmediate(button->gameObject());
    engine::Object::DestroyImmediate(custom->gameObject());
    engine->Step(0.1f);
    EXPECT_EQ(util->buttonClickCallbacks().size(), 0);
    EXPECT_EQ(util->customButtonClickCallbacks().size(), 0);
    // A control made after them is a control of its own, whatever its address.
    auto* next = Control<engine::Button>("Next");
    EXPECT_EQ(util->buttonClickCallbacks().Find(next), nullptr);
}

TEST_F(EventUtilTest, ListenersOfADestroyedRegistryDoNothing) {
    auto* button = Control<engine::Button>("Button");
    util->OnButtonClick(button, Recorder<Cb::Action>("a"));
    engine::Object::DestroyImmediate(util->gameObject());
    button->onClick().Invoke();
    EXPECT_TRUE(heard.empty());
}

} // namespace
} // namespace uiwidgets
