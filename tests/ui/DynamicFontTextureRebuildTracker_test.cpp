// The font-texture tracker: real atlas rebuilds reach it through the font's notice, each pending
// font is handed to the toolkit's rebuild once in the late update, nodes keep their first-notice
// order, a node without a font warns, no routine means nothing runs, and a second tracker removes
// its own object.
#include "TextStyleFixture.h"
#include "ui/textstyle/DynamicFontTextureRebuildTracker.h"

namespace textstyletest {
namespace {

using Zor::DynamicFontTextureRebuildTracker;

struct TrackerTest : TextStyleTest {
    DynamicFontTextureRebuildTracker* tracker = nullptr;
    std::vector<engine::Font*> rebuilt;

    void SetUp() override {
        TextStyleTest::SetUp();
        engine::Font::SetAtlasLimits(32, 64);
        tracker = engine::GameObject::Create("FontTracker")->AddComponent<DynamicFontTextureRebuildTracker>();
        engine->Step(0.0f);
    }
    // The toolkit's routine, recorded on its way.
    void Spy() {
        ASSERT_TRUE(tracker->m_RebuildForFont) << "the toolkit's routine was found";
        tracker->m_RebuildForFont = [this, real = tracker->m_RebuildForFont](engine::Font* f) {
            rebuilt.push_back(f);
            real(f);
        };
    }
    static engine::Font* NewFont(const std::string& name) {
        return engine::Font::CreateFromSource(std::make_unique<uitest::FixedGlyphSource>(), name);
    }
    // Fills a 32 x 32 atlas at size 10 and overflows it: one texture rebuild.
    static void Overflow(engine::Font* f) {
        f->RequestCharactersInTexture(U"ABCDEFGHIJKLMNOPQRST", 10);
        f->RequestCharactersInTexture(U"UVWXYZ0123", 10);
        ASSERT_GE(f->textureRebuildCount(), 1);
    }
};

TEST_F(TrackerTest, EachRebuiltFontIsRebuiltOnceInTheLateUpdateInFirstNoticeOrder) {
    Spy();
    engine::Font* a = NewFont("A");
    engine::Font* b = NewFont("B");
    Overflow(b);
    Overflow(a);
    tracker->OnFontTextureRebuilt(b); // a second notice in the same frame
    ASSERT_EQ(tracker->fontUpdateList().size(), 2u);
    EXPECT_EQ(tracker->fontUpdateList()[0].font(), b);
    EXPECT_EQ(tracker->fontUpdateList()[1].font(), a);
    EXPECT_TRUE(tracker->fontUpdateList()[0].NeedUpdate());
    engine->Step(0.016f);
    EXPECT_EQ(rebuilt, (std::vector<engine::Font*>{b, a}));
    EXPECT_FALSE(tracker->fontUpdateList()[0].NeedUpdate());
    engine->Step(0.016f);
    EXPECT_EQ(rebuilt.size(), 2u) << "nothing pending, nothing called";
    tracker->OnFontTextureRebuilt(a);
    engine->Step(0.016f);
    EXPECT_EQ(rebuilt, (std::vector<engine::Font*>{b, a, a}));
    EXPECT_EQ(tracker->fontUpdateList().size(), 2u) << "nodes stay";
}

TEST_F(TrackerTest, TheToolkitsRoutineRebuildsTheTextsOfThatFont) {
    engine::Text* text = MakeText("abc");
    engine->Step(0.016f);
    const int before = text->rebuildCount();
    engine->Step(0.016f);
    EXPECT_EQ(text->rebuildCount(), before) << "a quiet frame rebuilds nothing";
    tracker->OnFontTextureRebuilt(font);
    engine->Step(0.016f);
    EXPECT_EQ(text->rebuildCount(), before + 1);
}

TEST_F(TrackerTest, WithoutARoutineOrAFontNothingIsRebuilt) {
    tracker->m_RebuildForFont = nullptr;
    engine::Font* a = NewFont("A");
    Overflow(a);
    engine->Step(0.016f);
    ASSERT_EQ(tracker->fontUpdateList().size(), 1u);
    EXPECT_TRUE(tracker->fontUpdateList()[0].NeedUpdate()) << "recorded, nothing else";

    tracker->m_RebuildForFont = [this](engine::Font* f) {
        rebuilt.push_back(f);
    };
    tracker->OnFontTextureRebuilt(nullptr);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "You need a actual font to validate!"));
    engine::Object::DestroyImmediate(a);
    engine->Step(0.016f);
    EXPECT_TRUE(rebuilt.empty()) << "a node whose font is gone needs no update";
}

TEST_F(TrackerTest, ASecondTrackerDestroysItsWholeObject) {
    engine::GameObject* other = engine::GameObject::Create("Managers");
    engine::Ref<engine::GameObject> ref(other);
    other->AddComponent<DynamicFontTextureRebuildTracker>();
    engine->Step(0.016f);
    EXPECT_FALSE(ref);
    EXPECT_EQ(DynamicFontTextureRebuildTracker::Instance(), tracker);
}

} // namespace
} // namespace textstyletest
