// The launcher's texts in its five languages, and the language an installation chooses.
#include "core/config/SimpleConfig.h"
#include "core/util/Utility.h"
#include "engine/core/GameObject.h"
#include "launcher/AppLauncher.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <fstream>

namespace {

using S = Zor::AppLauncher::StringDefs;
using Langs = Zor::AppLauncher::Langs;

struct LauncherTextsTest : enginetest::EngineTest {
    void SetUp() override {
        EngineTest::SetUp();
        Zor::Utility::ResetForTests();
    }
    void TearDown() override {
        Zor::Utility::ResetForTests();
        EngineTest::TearDown();
    }
    static void WriteConfig(const std::string& text) {
        std::filesystem::create_directories(
            std::filesystem::path(Zor::Utility::GetAppConfigPath()).parent_path());
        std::ofstream(Zor::Utility::GetAppConfigPath(), std::ios::binary) << text;
    }
    // A launcher as the first scene has it, not started.
    Zor::AppLauncher* Launcher() {
        auto* l = engine::GameObject::Create("Launcher")->AddComponent<Zor::AppLauncher>();
        l->SetEnabled(false);
        return l;
    }
};

// Every text, in the order chs, en, vi, tw, th, byte for byte.
struct Text {
    const char* id;
    const Zor::AppLauncher::LangStrings* strs;
    std::array<const char*, 5> expected;
};

TEST_F(LauncherTextsTest, EveryTextInEachOfTheFiveLanguages) {
    const Text texts[] = {
        {"EXTRACTING_RES",
         &S::EXTRACTING_RES,
         {
             "正在释放资源...",
             "Extracting...",
             "Đang giải phóng tài nguyên…",
             "正在釋放資源...",
             "กำลังเปิดทรัพยากร...",
         }},
        {"UPDATING",
         &S::UPDATING,
         {
             "正在更新游戏...",
             "Updating...",
             "Đang cập nhật trò chơi…",
             "正在連接伺服器，請稍後！(不消耗流量)",
             "กำลังอัปเดตเกม...",
         }},
        {"UPDATE_TITLE",
         &S::UPDATE_TITLE,
         {
             "游戏更新",
             "Update",
             "Cập nhật trò chơi",
             "遊戲更新",
             "เกมอัปเดต",
         }},
        {"NO_UPDATE_ADDR",
         &S::NO_UPDATE_ADDR,
         {
             "找不到更新地址！！",
             "Update Failed!!",
             "Không tìm thấy địa chỉ cập nhật!",
             "找不到更新地址！！",
             "ไม่พบที่อยู่อัปเดต!!",
         }},
        {"NO_VERSION_INFO",
         &S::NO_VERSION_INFO,
         {
             "获取版本信息失败！！",
             "Update Failed!!",
             "Lấy thông tin phiên bản thất bại!",
             "獲取版本信息失敗！！",
             "การรับข้อมูลเวอร์ชันล้มเหลว!!",
         }},
        {"GAME_VERSION_TOO_LOW",
         &S::GAME_VERSION_TOO_LOW,
         {
             "当前游戏版本号过低，是否开始下载最新版本？",
             "The current game version number is too low. Do you want to start downloading the latest "
             "version?",
             "Phiên bản trò chơi hiện tại quá thấp, đồng ý tải phiên bản mới nhất?",
             "當前遊戲版本號過低，是否開始下載最新版本？",
             "หมายเลขเวอร์ชันปัจจุบันต่ำเกินไป ต้องการเริ่มดาวน์โหลดเวอร์ชันล่าสุดหรือไม่?",
         }},
        {"DOWNLOAD",
         &S::DOWNLOAD,
         {
             "下载",
             "Download",
             "Tải",
             "下載",
             "ดาวน์โหลด",
         }},
        {"CONTINUE",
         &S::CONTINUE,
         {
             "继续",
             "Continue",
             "Tiếp tục",
             "繼續",
             "ดำเนินการต่อ",
         }},
        {"DOWNLOAD_FILELIST_FAILED",
         &S::DOWNLOAD_FILELIST_FAILED,
         {
             "下载文件列表失败",
             "Update Failed!!",
             "Tải danh sách tập tin thất bại",
             "下載文件列表失敗",
             "ดาวน์โหลดรายการไฟล์ไม่สำเร็จ",
         }},
        {"NO_PATCH_ADDR",
         &S::NO_PATCH_ADDR,
         {
             "更新包地址错误！！",
             "Update Failed!!",
             "Lỗi địa chỉ gói cập nhật!",
             "更新包地址错误！！",
             "ที่อยู่แพ็กอัปเดตไม่ถูกต้อง!!",
         }},
        {"DOWNLOADING_PATCH",
         &S::DOWNLOADING_PATCH,
         {
             "正在下载更新包...",
             "Updating...",
             "Đang tải gói cập nhật…",
             "正在下載更新包...",
             "กำลังดาวน์โหลดแพ็กอัปเดต...",
         }},
        {"DOWNLOAD_PATCH_FAILED",
         &S::DOWNLOAD_PATCH_FAILED,
         {
             "下载更新包失败！！",
             "Update Failed!!",
             "Tải gói cập nhật thất bại!",
             "下載更新包失敗！！",
             "ดาวน์โหลดแพ็กอัปเดตล้มเหลว!",
         }},
        {"EXTRACTING_PATCH",
         &S::EXTRACTING_PATCH,
         {
             "正在安装更新包...",
             "Extracting...",
             "Đang cài đặt gói cập nhật!",
             "正在安裝更新包...",
             "กำลังติดตั้งแพ็กอัปเดต...",
         }},
        {"DOWNLOAD_PATCH_LIST_FAILED",
         &S::DOWNLOAD_PATCH_LIST_FAILED,
         {
             "下载更新列表失败！！",
             "Update Failed!!",
             "Tải danh sách cập nhật thất bại!",
             "下載更新列表失敗！！",
             "ดาวน์โหลดรายการอัปเดตไม่สำเร็จ!!",
         }},
        {"CANNOT_UPDATE_TO_LATEST_VERSION",
         &S::CANNOT_UPDATE_TO_LATEST_VERSION,
         {
             "无法更新到最新版本！！",
             "Update Failed!!",
             "Không thể cập nhật lên phiên bản mới nhất!",
             "無法更新到最新版本！！",
             "ไม่สามารถอัปเดตเป็นเวอร์ชันล่าสุดได้!!",
         }},
        {"LAUNCHING",
         &S::LAUNCHING,
         {
             "正在启动游戏...",
             "Launching...",
             "Đang khởi động trò chơi…",
             "正在啟動遊戲...",
             "กำลังรีสตาร์ทเกม...",
         }},
    };
    const struct {
        const char* language;
        Langs langs;
    } languages[] = {
        {"chs", Langs::chs}, {"en", Langs::en}, {"vi", Langs::vi}, {"tw", Langs::tw}, {"th", Langs::th}};
    for (const auto& language : languages) {
        WriteConfig("Language = " + std::string(language.language) + "\n");
        Zor::AppLauncher* l = Launcher();
        ASSERT_EQ(l->GetCurLangs(), language.langs);
        for (const Text& t : texts) {
            SCOPED_TRACE(std::string(t.id) + " in " + language.language);
            EXPECT_EQ(l->GetLangString(*t.strs), t.expected[static_cast<std::size_t>(language.langs)]);
        }
    }
}

TEST_F(LauncherTextsTest, TheLanguageNamesMatchExactlyAndAnythingElseIsSimplifiedChinese) {
    const struct {
        const char* config;
        Langs langs;
    } cases[] = {{"Language = en\n", Langs::en},   {"Language = vi\n", Langs::vi},
                 {"Language = tw\n", Langs::tw},   {"Language = th\n", Langs::th},
                 {"Language = chs\n", Langs::chs}, {"Language = EN\n", Langs::chs},
                 {"Language = xx\n", Langs::chs},  {"Language =\n", Langs::chs},
                 {"Channel = test\n", Langs::chs}, {"", Langs::chs}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.config);
        WriteConfig(c.config);
        EXPECT_EQ(Launcher()->GetCurLangs(), c.langs);
    }
    std::filesystem::remove(Zor::Utility::GetAppConfigPath());
    EXPECT_EQ(Launcher()->GetCurLangs(), Langs::chs) << "no config.ini at all";
}

TEST_F(LauncherTextsTest, TwShowsItsOwnUpdatingTextAndTheChoiceHoldsForTheLaunchersLifetime) {
    WriteConfig("Language = tw\n");
    Zor::AppLauncher* l = Launcher();
    EXPECT_EQ(l->GetLangString(S::UPDATING), "正在連接伺服器，請稍後！(不消耗流量)");
    WriteConfig("Language = en\n");
    EXPECT_EQ(l->GetLangString(S::UPDATING), "正在連接伺服器，請稍後！(不消耗流量)") << "chosen once";
    EXPECT_EQ(Launcher()->GetLangString(S::UPDATING), "Updating...") << "the next start reads it again";
}

} // namespace
