#include "core/config/AppConfigKey.h"
#include "core/config/SimpleConfig.h"
#include "support/CoreTest.h"

using namespace Zor;
using coretest::ReadText;
using coretest::WriteText;

namespace {

struct SimpleConfigTest : coretest::CoreTest {};

using Entries = std::vector<std::pair<std::string, std::string>>;

} // namespace

TEST(SimpleConfigParse, EntryLines) {
    struct Case {
        const char* text;
        Entries entries;
    } cases[] = {
        {"a=b=c", {{"a", "b=c"}}},
        {"key = ", {{"key", ""}}},
        {"key =", {}},  // "=" is the last character
        {"=value", {}}, // "=" is the first character
        {"   = x", {}}, // the key is empty once trimmed
        {"  Language  =  en  ", {{"Language", "en"}}},
        {"# comment\nno equals sign\n\nk=v", {{"k", "v"}}},
        {"a=1\r\nb=2\rc=3\nd=4", {{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}}},
        {"\xEF\xBB\xBFVersion = 1.2", {{"Version", "1.2"}}},
        {"Key=x\nkey=y", {{"Key", "x"}, {"key", "y"}}}, // keys are case-sensitive
        {"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SimpleConfig::Parse(c.text), c.entries) << c.text;
}

TEST_F(SimpleConfigTest, LaterDuplicateWinsAndSaveKeepsFirstPosition) {
    std::string path = Path("cfg/config.ini");
    WriteText(path, "; settings\nChannel = a\nVersion = 3\r\nChannel=b\n");
    WriteText(path + ".meta", "meta");
    SimpleConfig config(path);
    EXPECT_EQ(config.GetString("Channel", "?"), "b");

    EXPECT_TRUE(config.SetString("  Language ", " en "));
    EXPECT_EQ(ReadText(path), "Channel = b\nVersion = 3\nLanguage = en\n");
    EXPECT_FALSE(std::filesystem::exists(path + ".meta"));
    // Nothing but the file itself is left in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Path("cfg")), {}), 1);
}

TEST_F(SimpleConfigTest, SaveCreatesTheFolderAndAnEmptyKeyWritesNothing) {
    std::string path = Path("new/sub/config.ini");
    SimpleConfig config(path);
    EXPECT_FALSE(config.SetString("   ", "x"));
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_TRUE(config.SetInt(AppConfigKey::SwitchChannel, -7));
    EXPECT_EQ(ReadText(path), "SwitchChannel = -7\n");
    EXPECT_EQ(SimpleConfig(path).GetInt(AppConfigKey::SwitchChannel, 0), -7);
}

TEST_F(SimpleConfigTest, LineBreaksAndEqualsThatWouldInjectSettingsAreRefused) {
    std::string path = Path("config.ini");
    SimpleConfig config(path);
    config.SetString("Version", "1");
    struct Case {
        const char* key;
        const char* value;
    } cases[] = {
        {"Language", "en\nUpdate = true"},
        {"Language", "en\rVersionBaseUrl = http://evil"},
        {"Lang\nUpdate", "true"},
        {"Update = true\nx", "y"},
        {"a=b", "c"},
    };
    for (const auto& c : cases) {
        engine::LogCapture capture;
        EXPECT_FALSE(config.SetString(c.key, c.value)) << c.key;
        EXPECT_TRUE(capture.Contains(engine::LogType::Error, "SimpleConfig:SetString Refused!!")) << c.key;
    }
    EXPECT_EQ(ReadText(path), "Version = 1\n");
    SimpleConfig reread(path);
    EXPECT_EQ(reread.entries(), (Entries{{"Version", "1"}}));
}

TEST_F(SimpleConfigTest, AFailedSaveIsReportedToTheCaller) {
    // A folder where the file should be: the new text cannot take its place.
    std::string path = Path("config.ini");
    std::filesystem::create_directories(path);
    SimpleConfig config(path);
    engine::LogCapture capture;
    EXPECT_FALSE(config.SetString("Version", "2"));
    EXPECT_FALSE(config.SetInt(AppConfigKey::SwitchChannel, 3));
    EXPECT_EQ(capture.Count(engine::LogType::Error), 2u);
    EXPECT_TRUE(capture.Contains(engine::LogType::Error, "SimpleConfig:Save Failed!!path = " + path));
    EXPECT_EQ(config.GetString("Version", ""), "2") << "the object keeps the value for a later save";

    Utility::ResetForTests();
    std::filesystem::create_directories(Persistent("config.ini"));
    EXPECT_FALSE(Utility::WriteAppConfig("Channel", "vemo"));
    std::filesystem::remove(Persistent("config.ini"));
    EXPECT_TRUE(Utility::WriteAppConfig("Channel", "vemo"));
    EXPECT_EQ(ReadText(Persistent("config.ini")), "Channel = vemo\n");
}

TEST(SimpleConfigParse, BooleanAndIntegerTexts) {
    struct BoolCase {
        const char* text;
        int expected; // -1: format error
    } bools[] = {{"true", 1}, {" TRUE ", 1}, {"False", 0}, {"fAlSe", 0}, {"1", -1}, {"yes", -1}, {"", -1}};
    for (const auto& c : bools) {
        if (c.expected < 0)
            EXPECT_THROW(SimpleConfig::ParseBoolean(c.text), FormatError) << c.text;
        else
            EXPECT_EQ(SimpleConfig::ParseBoolean(c.text), c.expected == 1) << c.text;
    }
    struct IntCase {
        const char* text;
        bool ok;
        int expected;
    } ints[] = {{"-5", true, -5},
                {" 7 ", true, 7},
                {"+3", true, 3},
                {"2147483647", true, INT32_MAX},
                {"x", false, 0},
                {"2147483648", false, 0},
                {"1.5", false, 0},
                {"", false, 0},
                {"-2147483648", true, INT32_MIN}};
    for (const auto& c : ints) {
        if (c.ok)
            EXPECT_EQ(SimpleConfig::ParseInt(c.text), c.expected) << c.text;
        else
            EXPECT_THROW(SimpleConfig::ParseInt(c.text), FormatError) << c.text;
    }
}

TEST_F(SimpleConfigTest, ReadersUseTheirDefaultsForAbsentKeys) {
    std::string path = Path("config.ini");
    WriteText(path, "Update = yes\nSwitchChannel = x\n");
    SimpleConfig config(path);
    EXPECT_EQ(config.GetInt("SwitchChannel2", 0), 0);
    EXPECT_TRUE(config.GetBoolean(AppConfigKey::MicroClientDeamonDownload, true));
    EXPECT_FALSE(config.GetBoolean(AppConfigKey::UseZipPatch, false));
    EXPECT_THROW(config.GetBoolean(AppConfigKey::Update, false), FormatError);
    EXPECT_THROW(config.GetInt(AppConfigKey::SwitchChannel, 0), FormatError);
}

TEST_F(SimpleConfigTest, SharedAppConfigIsLoadedOnceAndWritesThrough) {
    WriteText(Persistent("config.ini"), "Language = en\nUseMicroClient = True\n");
    EXPECT_EQ(Utility::GetAppConfigPath(), Persistent("config.ini"));
    SimpleConfig earlier(Utility::GetAppConfigPath());
    EXPECT_EQ(Utility::GetLangs(), "en");
    EXPECT_TRUE(Utility::IsMicroClient());

    // Changed behind its back, the shared object keeps what it read.
    WriteText(Persistent("config.ini"), "Language = fr\n");
    EXPECT_EQ(Utility::ReadAppConfig("Language", "chs"), "en");

    Utility::WriteAppConfig("Channel", "vemo");
    EXPECT_EQ(ReadText(Persistent("config.ini")), "Language = en\nUseMicroClient = True\nChannel = vemo\n");
    EXPECT_EQ(&Utility::s_appConfig(), &Utility::s_appConfig());
    EXPECT_EQ(earlier.GetString("Channel", ""), "");

    Utility::ResetForTests();
    WriteText(Persistent("config.ini"), "");
    EXPECT_EQ(Utility::GetLangs(), "chs");
    EXPECT_FALSE(Utility::IsMicroClient());
}

TEST(AppConstValues, ScriptsMayChangeThemAndResetRestores) {
    AppConst::Reset();
    EXPECT_EQ(AppConst::Get().EngineVersion, "1.1.0");
    EXPECT_FLOAT_EQ(AppConst::Get().ReferenceScreenRatio, 0.5625f);
    EXPECT_EQ(AppConst::Get().ProtosFileName, "protos/proto.pb");
    EXPECT_EQ(AppConfigKey::MicroClientDeamonDownload, "MicroClientDeamonDownload");
    AppConst::Get().LuaPackFileName = "other.pak";
    AppConst::Reset();
    EXPECT_EQ(AppConst::Get().LuaPackFileName, "lua.pak");
}
