// The style manager over real style bundles: the first record of an id wins within one template and
// across loads, an unknown id gives a fresh default record, a template without a style list ends
// its load with an error, a missing asset silently; the first manager is the instance.
#include "TextStyleFixture.h"
#include "ui/textstyle/TextStyleList.h"

namespace textstyletest {
namespace {

using Zor::TextStyleInfo;
using Zor::TextStyleManager;

TextStyleInfo Style(int id, int size, std::string desc = "style") {
    TextStyleInfo info;
    info.id = id;
    info.fontSize = size;
    info.desc = std::move(desc);
    return info;
}

using TextStyleManagerTest = TextStyleTest;

TEST_F(TextStyleManagerTest, TheFirstRecordOfAnIdWinsWithinATemplateAndAcrossLoads) {
    TextStyleInfo gradient = Style(7, 30, "big");
    gradient.hasGradient = true;
    gradient.topColor = engine::Color(1, 0, 0, 1);
    WriteStyleBundle({{"First", StyleTemplate({Style(3, 22, "first"), gradient, Style(3, 99, "again")})},
                      {"Second", StyleTemplate({Style(3, 40, "second"), Style(5, 18, "new")})}});
    TextStyleManager* m = MakeManager();
    m->LoadTextStyleInfos("First@styles.ab");
    m->LoadTextStyleInfos("Second@styles.ab");
    EXPECT_EQ(m->assetId(), "Second@styles.ab");
    ASSERT_TRUE(Pump([&] { return m->textStyleDic().size() == 3; }));
    engine->Steps(3, 0.016f);

    const struct {
        int id;
        int fontSize;
        const char* desc;
    } cases[] = {{3, 22, "first"}, {7, 30, "big"}, {5, 18, "new"}, {4, 20, "文本描述"}};
    for (const auto& c : cases) {
        auto info = TextStyleManager::GetTextStyleInfo(c.id);
        EXPECT_EQ(info->fontSize, c.fontSize) << c.id;
        EXPECT_EQ(info->desc, c.desc) << c.id;
    }
    auto big = TextStyleManager::GetTextStyleInfo(7);
    EXPECT_TRUE(big->hasGradient);
    EXPECT_EQ(big->topColor, engine::Color(1, 0, 0, 1));
    EXPECT_EQ(big->bottomColor, engine::Color::black) << "a default the template left out";
    EXPECT_EQ(TextStyleManager::GetTextStyleInfo(3), TextStyleManager::GetTextStyleInfo(3))
        << "the stored one";
    EXPECT_NE(TextStyleManager::GetTextStyleInfo(4), TextStyleManager::GetTextStyleInfo(4))
        << "an unknown id makes a new record on every call";
    EXPECT_EQ(log.Count(engine::LogType::Error), 0u);
}

TEST_F(TextStyleManagerTest, ATemplateWithoutAListIsAnErrorAndAMissingAssetIsSilent) {
    WriteStyleBundle({{"Plain", {{"name", "Plain"}}}});
    TextStyleManager* m = MakeManager();
    m->LoadTextStyleInfos("Plain@styles.ab");
    engine->Steps(5, 0.016f);
    EXPECT_TRUE(
        log.Contains(engine::LogType::Error, "TextStyleManager:No TextStyleList on the style template"));
    log.Clear();
    m->LoadTextStyleInfos("Nothing@styles.ab");
    engine->Steps(5, 0.016f);
    for (const std::string& line : log.Messages(engine::LogType::Error)) {
        EXPECT_EQ(line.find("TextStyleManager"), std::string::npos) << line;
    }
    EXPECT_TRUE(m->textStyleDic().empty());
}

TEST_F(TextStyleManagerTest, TheFirstManagerIsTheInstanceAndWithoutOneTheDefaultsHoldWithAWarning) {
    EXPECT_EQ(TextStyleManager::Instance(), nullptr);
    auto info = TextStyleManager::GetTextStyleInfo(8);
    EXPECT_EQ(info->id, 1);
    EXPECT_EQ(info->fontSize, 20);
    EXPECT_EQ(info->color, engine::Color::white);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "No TextStyleManager"));

    TextStyleManager* first = MakeManager();
    TextStyleManager* second = MakeManager();
    EXPECT_EQ(TextStyleManager::Instance(), first);
    engine::Object::DestroyImmediate(first->gameObject());
    EXPECT_EQ(TextStyleManager::Instance(), nullptr) << "a destroyed instance reads as absent";
    TextStyleManager* third = MakeManager();
    EXPECT_EQ(TextStyleManager::Instance(), third);
    (void)second;
}

TEST_F(TextStyleManagerTest, FindTextStyleGivesTheFirstRecordOrANewDefault) {
    auto& list = *engine::GameObject::Create("Styles")->AddComponent<Zor::TextStyleList>();
    list._textStyleList = {Style(2, 11), Style(2, 12), Style(9, 13)};
    EXPECT_EQ(list.FindTextStyle(2).fontSize, 11);
    EXPECT_EQ(list.FindTextStyle(9).fontSize, 13);
    EXPECT_EQ(list.FindTextStyle(5).id, 1);
    EXPECT_EQ(list.GetAllTextStyleInfos().size(), 3u);
}

} // namespace
} // namespace textstyletest
