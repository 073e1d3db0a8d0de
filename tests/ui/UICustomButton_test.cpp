// UICustomButton over simulated frames: the order of its five events for taps, holds and releases
// at the long-press boundary; presses ended by disabling or a change of focus; any pointer button
// and a non-interactable button; its log lines and profiler markers.
#include "UiFixture.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/ui/events/BaseRaycaster.h"
#include "engine/ui/events/EventSystem.h"
#include "ui/buttons/UICustomButton.h"

#include <fmt/format.h>

#include <string>
#include <vector>

namespace uiwidgets {
namespace {

using Zor::UICustomButton;

struct ButtonTest : UiTest {
    UICustomButton* button = nullptr;
    std::vector<std::string> events;

    void SetUp() override {
        UiTest::SetUp();
        button = MakeObject("Button")->AddComponent<UICustomButton>();
        Listen(button->onPressDown(), "down");
        Listen(button->onClick(), "click");
        Listen(button->onLongPress(), "long");
        Listen(button->onPulse(), "pulse");
        Listen(button->onPressUp(), "up");
        engine->Step(0.0f);
    }
    void Listen(UICustomButton::Event& event, const std::string& name) {
        event.AddListener(
            [this, name] { events.push_back(fmt::format("{}@{:.3f}", name, button->_pressTime)); });
    }
    void Down() {
        auto e = Pointer();
        button->OnPointerDown(e);
    }
    void Up() {
        auto e = Pointer();
        button->OnPointerUp(e);
    }
};

struct PressCase {
    const char* name;
    float frameTime;
    int frames; // frames between pointer down and pointer up
    std::vector<std::string> expected;
};

TEST_F(ButtonTest, EventsOfOnePressInOrder) {
    // Frame times of 1/8 s are exact, so the press times land on the boundaries themselves.
    const PressCase cases[] = {
        {"tap of 0.25 s", 0.125f, 2, {"down@0.000", "click@0.250", "up@0.250"}},
        {"release at exactly the delay: a pulse, no click",
         0.125f,
         4,
         {"down@0.000", "pulse@0.500", "up@0.500"}},
        {"hold of 1 s: long press once, pulses 0.2 s apart",
         0.125f,
         8,
         {"down@0.000", "pulse@0.500", "long@0.625", "pulse@0.750", "pulse@1.000", "up@1.000"}},
        {"one long frame: long press first, then one pulse only",
         2.0f,
         1,
         {"down@0.000", "long@2.000", "pulse@2.000", "up@2.000"}},
        {"released at once", 0.125f, 0, {"down@0.000", "click@0.000", "up@0.000"}},
    };
    for (const PressCase& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        Down();
        engine->Steps(c.frames, c.frameTime);
        Up();
        EXPECT_EQ(events, c.expected);
    }
}

// Hits one object wherever the pointer is.
class WholeScreenRaycaster final : public engine::BaseRaycaster {
    ZOR_OBJECT(WholeScreenRaycaster, engine::BaseRaycaster, "Test.WholeScreenRaycaster")
public:
    engine::Ref<engine::GameObject> object;
    void Raycast(const engine::PointerEventData&, std::vector<engine::RaycastResult>& out) override {
        engine::RaycastResult r;
        r.gameObject = object;
        r.module = this;
        out.push_back(r);
    }
    const engine::Camera* eventCamera() const override { return nullptr; }
};

TEST_F(ButtonTest, AQuickClickAfterALongFrameIsAClick) {
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    engine::GameObject::Create("Raycaster")->AddComponent<WholeScreenRaycaster>()->object =
        button->gameObject();
    engine->Step(0.016f);
    // The press comes in a frame that took 0.8 s, the release in the next one of 1/60 s.
    engine::Input::PressMouseButton(0);
    engine->Step(0.8f);
    engine::Input::ReleaseMouseButton(0);
    engine->Step(1.0f / 60.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"down@0.000", "click@0.000", "up@0.000"}));
}

TEST_F(ButtonTest, OneSecondHoldAtSixtyFrames) {
    Down();
    engine->Steps(60, 1.0f / 60.0f);
    Up();
    std::vector<std::string> kinds;
    for (const std::string& e : events) {
        kinds.push_back(e.substr(0, e.find('@')));
    }
    // The first pulse comes at about 0.5 s, in the frame before or of the long press.
    ASSERT_EQ(kinds.size(), 6u);
    EXPECT_EQ(kinds.front(), "down");
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), "long"), 1);
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), "pulse"), 3);
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), "click"), 0);
    EXPECT_EQ(kinds.back(), "up");
}

TEST_F(ButtonTest, APressEndedSilentlyIgnoresItsPointerUp) {
    struct Cancel {
        const char* name;
        std::function<void(ButtonTest&)> end;
    };
    const Cancel cancels[] = {
        {"disabled",
         [](ButtonTest& t) {
             t.button->SetEnabled(false);
         }},
        {"focus lost",
         [](ButtonTest& t) {
             t.engine->SetFocus(false);
         }},
        {"focus gained",
         [](ButtonTest& t) {
             t.engine->SetFocus(true);
         }},
    };
    for (const Cancel& c : cancels) {
        SCOPED_TRACE(c.name);
        button->SetEnabled(true);
        events.clear();
        Down();
        engine->Steps(2, 0.125f);
        c.end(*this);
        engine->Steps(8, 0.125f);
        Up();
        EXPECT_EQ(events, std::vector<std::string>{"down@0.000"});
        EXPECT_FALSE(button->_pressed);
    }
}

TEST_F(ButtonTest, AnyButtonPressesAndANonInteractableButtonStillRaisesEveryEvent) {
    // Scripts rely on a greyed button still reporting presses; the interactable flag is theirs to check.
    button->SetInteractable(false);
    for (auto which :
         {engine::PointerEventData::InputButton::Right, engine::PointerEventData::InputButton::Middle}) {
        events.clear();
        auto down = Pointer(which);
        button->OnPointerDown(down);
        engine->Steps(8, 0.125f);
        auto up = Pointer(which);
        button->OnPointerUp(up);
        EXPECT_EQ(events, (std::vector<std::string>{"down@0.000", "pulse@0.500", "long@0.625", "pulse@0.750",
                                                    "pulse@1.000", "up@1.000"}));
    }
    events.clear();
    Down();
    Up();
    EXPECT_EQ(events, (std::vector<std::string>{"down@0.000", "click@0.000", "up@0.000"}));
}

TEST_F(ButtonTest, EachEventLogsAndMarksBeforeItsListeners) {
    std::vector<bool> loggedFirst;
    button->onClick().AddListener([&] { loggedFirst.push_back(log.Contains("UICustomButton:OnClick")); });
    Down();
    engine->Steps(1, 0.125f);
    Up();
    Down();
    engine->Steps(8, 0.125f);
    Up();
    EXPECT_EQ(loggedFirst, std::vector<bool>{true});
    const std::pair<const char*, int> expected[] = {
        {"UICustomButton:OnPressDown", 2}, {"UICustomButton:OnClick", 1},   {"UICustomButton:OnLongPress", 1},
        {"UICustomButton:OnPulse", 3},     {"UICustomButton:OnPressUp", 2},
    };
    for (const auto& [line, count] : expected) {
        const auto lines = log.Messages(engine::LogType::Log);
        EXPECT_EQ(std::count(lines.begin(), lines.end(), line), count) << line;
    }
    EXPECT_EQ(Zor::UiProfiler::Count("CustomButton.OnPressDown"), 2);
    EXPECT_EQ(Zor::UiProfiler::Count("CustomButton.OnClick"), 1);
    EXPECT_EQ(Zor::UiProfiler::Count("CustomButton.OnLongPress"), 1);
    EXPECT_EQ(Zor::UiProfiler::Count("CustomButton.onPulse"), 3);
    EXPECT_EQ(Zor::UiProfiler::Count("CustomButton.OnPressUp"), 2);
}

TEST_F(ButtonTest, TimingsAreFieldsOfEachButton) {
    button->_longPressDelay = 0.25f;
    button->_pulseTimeSpace = 0.5f;
    Down();
    engine->Steps(6, 0.125f);
    Up();
    EXPECT_EQ(events, (std::vector<std::string>{"down@0.000", "pulse@0.250", "long@0.375", "pulse@0.750",
                                                "up@0.750"}));
}

} // namespace
} // namespace uiwidgets
