// Text typed into the frame's input (with Return and Backspace keys in their order), vibration
// requests, and the colour-space transfer of colours.
#include "engine/core/Application.h"
#include "engine/core/Input.h"
#include "engine/core/Platform.h"
#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "support/EngineFixture.h"

using namespace engine;
using enginetest::EngineTest;

TEST_F(EngineTest, TypedTextArrivesInTheNextFrameWithReturnAndBackspaceInOrder) {
    Input::TypeText("ab");
    EXPECT_EQ(Input::inputString(), "") << "takes effect at the next frame's input phase";
    Input::PressKey(KeyCode::Backspace);
    Input::TypeText("\xe4\xb8\xad"); // one CJK character, three bytes
    Input::PressKey(KeyCode::Return);
    engine->Step(0.016f);
    EXPECT_EQ(Input::inputString(), "ab\b\xe4\xb8\xad\n");
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Return));

    // Held keys type nothing more; the text is this frame's only.
    engine->Step(0.016f);
    EXPECT_EQ(Input::inputString(), "");
    Input::ReleaseKey(KeyCode::Return);
    Input::ReleaseKey(KeyCode::Backspace);
    Input::PressKey(KeyCode::KeypadEnter);
    Input::PressKey(KeyCode::A);
    engine->Step(0.016f);
    EXPECT_EQ(Input::inputString(), "\n") << "only Return, Enter and Backspace type text as keys";
}

TEST_F(EngineTest, VibrationsAreCounted) {
    const int before = Platform::Requests().vibrations;
    Handheld::Vibrate();
    Handheld::Vibrate();
    EXPECT_EQ(Platform::Requests().vibrations, before + 2);
}

TEST(ColorSpace, TheSrgbTransferBothWaysAboveOneAndBelowZero) {
    struct Case {
        float gamma, linear;
    } cases[] = {
        {0.0f, 0.0f}, {0.04045f, 0.0031308f}, {0.5f, 0.2140411f},
        {1.0f, 1.0f}, {1.3f, 1.8233f},        {-0.5f, -0.2140411f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gamma);
        EXPECT_NEAR(Mathf::GammaToLinearSpace(c.gamma), c.linear, 1e-4f);
        EXPECT_NEAR(Mathf::LinearToGammaSpace(c.linear), c.gamma, 1e-4f);
    }
    const Color linear = Color(0.5f, 1.0f, 0.0f, 0.25f).linear();
    EXPECT_NEAR(linear.r, 0.2140411f, 1e-5f);
    EXPECT_EQ(linear.g, 1.0f);
    EXPECT_EQ(linear.a, 0.25f) << "alpha is kept";
    const Color back = linear.gamma();
    EXPECT_NEAR(back.r, 0.5f, 1e-5f);
    EXPECT_EQ(back.a, 0.25f);
}
