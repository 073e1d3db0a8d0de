// The launcher's own texts in its five languages (chs, en, vi, tw, th), and the choice of the
// language from the installation's config.ini.
#include "launcher/AppLauncher.h"

#include "core/config/SimpleConfig.h"
#include "core/util/Utility.h"

namespace Zor {

using S = AppLauncher::StringDefs;

const AppLauncher::LangStrings S::EXTRACTING_RES = {
    "正在释放资源...", "Extracting...", "Đang giải phóng tài nguyên…", "正在釋放資源...", "กำลังเปิดทรัพยากร...",
};
const AppLauncher::LangStrings S::UPDATING = {
    "正在更新游戏...", "Updating...", "Đang cập nhật trò chơi…", "正在連接伺服器，請稍後！(不消耗流量)",
    "กำลังอัปเดตเกม...",
};
const AppLauncher::LangStrings S::UPDATE_TITLE = {
    "游戏更新", "Update", "Cập nhật trò chơi", "遊戲更新", "เกมอัปเดต",
};
const AppLauncher::LangStrings S::NO_UPDATE_ADDR = {
    "找不到更新地址！！", "Update Failed!!", "Không tìm thấy địa chỉ cập nhật!",
    "找不到更新地址！！", "ไม่พบที่อยู่อัปเดต!!",
};
const AppLauncher::LangStrings S::NO_VERSION_INFO = {
    "获取版本信息失败！！", "Update Failed!!",         "Lấy thông tin phiên bản thất bại!",
    "獲取版本信息失敗！！", "การรับข้อมูลเวอร์ชันล้มเหลว!!",
};
const AppLauncher::LangStrings S::GAME_VERSION_TOO_LOW = {
    "当前游戏版本号过低，是否开始下载最新版本？",
    "The current game version number is too low. Do you want to start downloading the latest version?",
    "Phiên bản trò chơi hiện tại quá thấp, đồng ý tải phiên bản mới nhất?",
    "當前遊戲版本號過低，是否開始下載最新版本？",
    "หมายเลขเวอร์ชันปัจจุบันต่ำเกินไป ต้องการเริ่มดาวน์โหลดเวอร์ชันล่าสุดหรือไม่?",
};
const AppLauncher::LangStrings S::DOWNLOAD = {
    "下载", "Download", "Tải", "下載", "ดาวน์โหลด",
};
const AppLauncher::LangStrings S::CONTINUE = {
    "继续", "Continue", "Tiếp tục", "繼續", "ดำเนินการต่อ",
};
const AppLauncher::LangStrings S::DOWNLOAD_FILELIST_FAILED = {
    "下载文件列表失败", "Update Failed!!",          "Tải danh sách tập tin thất bại",
    "下載文件列表失敗", "ดาวน์โหลดรายการไฟล์ไม่สำเร็จ",
};
const AppLauncher::LangStrings S::NO_PATCH_ADDR = {
    "更新包地址错误！！", "Update Failed!!",      "Lỗi địa chỉ gói cập nhật!",
    "更新包地址错误！！", "ที่อยู่แพ็กอัปเดตไม่ถูกต้อง!!",
};
const AppLauncher::LangStrings S::DOWNLOADING_PATCH = {
    "正在下载更新包...",       "Updating...", "Đang tải gói cập nhật…", "正在下載更新包...",
    "กำลังดาวน์โหลดแพ็กอัปเดต...",
};
const AppLauncher::LangStrings S::DOWNLOAD_PATCH_FAILED = {
    "下载更新包失败！！", "Update Failed!!",         "Tải gói cập nhật thất bại!",
    "下載更新包失敗！！", "ดาวน์โหลดแพ็กอัปเดตล้มเหลว!",
};
const AppLauncher::LangStrings S::EXTRACTING_PATCH = {
    "正在安装更新包...", "Extracting...",       "Đang cài đặt gói cập nhật!",
    "正在安裝更新包...", "กำลังติดตั้งแพ็กอัปเดต...",
};
const AppLauncher::LangStrings S::DOWNLOAD_PATCH_LIST_FAILED = {
    "下载更新列表失败！！",
    "Update Failed!!",
    "Tải danh sách cập nhật thất bại!",
    "下載更新列表失敗！！",
    "ดาวน์โหลดรายการอัปเดตไม่สำเร็จ!!",
};
const AppLauncher::LangStrings S::CANNOT_UPDATE_TO_LATEST_VERSION = {
    "无法更新到最新版本！！",
    "Update Failed!!",
    "Không thể cập nhật lên phiên bản mới nhất!",
    "無法更新到最新版本！！",
    "ไม่สามารถอัปเดตเป็นเวอร์ชันล่าสุดได้!!",
};
const AppLauncher::LangStrings S::LAUNCHING = {
    "正在启动游戏...", "Launching...", "Đang khởi động trò chơi…", "正在啟動遊戲...", "กำลังรีสตาร์ทเกม...",
};

AppLauncher::Langs AppLauncher::GetCurLangs() {
    if (_curLangs != Langs::none)
        return _curLangs;
    const std::string name = SimpleConfig(Utility::GetAppConfigPath()).GetString("Language", "");
    struct Named {
        const char* name;
        Langs langs;
    } const names[] = {{"en", Langs::en}, {"vi", Langs::vi}, {"tw", Langs::tw}, {"th", Langs::th}};
    _curLangs = Langs::chs;
    for (const Named& n : names)
        if (name == n.name)
            _curLangs = n.langs;
    return _curLangs;
}

std::string AppLauncher::GetLangString(const LangStrings& strs) {
    return std::string(strs[static_cast<std::size_t>(GetCurLangs())]);
}

} // namespace Zor
