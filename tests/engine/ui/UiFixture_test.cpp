// The toolkit tests' fixture: its engine runs frames with the UI module and goes away cleanly, and
// a second engine after it starts from nothing.
#include "engine/core/Time.h"
#include "support/UiFixture.h"

using namespace engine;

namespace {

using UiFixtureTest = uitest::UiTest;

TEST_F(UiFixtureTest, TheEngineStartsRunsFramesAndStops) {
    EXPECT_EQ(Screen::width(), kScreenWidth);
    EXPECT_EQ(Screen::height(), kScreenHeight);
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* child = MakeRect("Child", canvas->transform(), {40, 20});
    Ref<Canvas> held(canvas);
    Frames(3);
    EXPECT_EQ(Time::frameCount(), 3);
    EXPECT_EQ(child->parent(), canvas->transform());
    EXPECT_EQ(child->size(), Vector2(40, 20));

    engine.reset();
    EXPECT_FALSE(held) << "the engine's objects go with it";
    engine = std::make_unique<Engine>();
    Frame();
    EXPECT_EQ(Time::frameCount(), 1);
}

} // namespace
