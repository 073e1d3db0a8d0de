#include "launcher/LauncherUi.h"

namespace Zor {

std::string_view EnumName(LauncherText text) {
    switch (text) {
    case LauncherText::EXTRACTING_RES:
        return "EXTRACTING_RES";
    case LauncherText::UPDATING:
        return "UPDATING";
    case LauncherText::UPDATE_TITLE:
        return "UPDATE_TITLE";
    case LauncherText::NO_UPDATE_ADDR:
        return "NO_UPDATE_ADDR";
    case LauncherText::NO_VERSION_INFO:
        return "NO_VERSION_INFO";
    case LauncherText::GAME_VERSION_TOO_LOW:
        return "GAME_VERSION_TOO_LOW";
    case LauncherText::DOWNLOAD:
        return "DOWNLOAD";
    case LauncherText::CONTINUE:
        return "CONTINUE";
    case LauncherText::DOWNLOAD_FILELIST_FAILED:
        return "DOWNLOAD_FILELIST_FAILED";
    case LauncherText::NO_PATCH_ADDR:
        return "NO_PATCH_ADDR";
    case LauncherText::DOWNLOADING_PATCH:
        return "DOWNLOADING_PATCH";
    case LauncherText::DOWNLOAD_PATCH_FAILED:
        return "DOWNLOAD_PATCH_FAILED";
    case LauncherText::EXTRACTING_PATCH:
        return "EXTRACTING_PATCH";
    case LauncherText::DOWNLOAD_PATCH_LIST_FAILED:
        return "DOWNLOAD_PATCH_LIST_FAILED";
    case LauncherText::CANNOT_UPDATE_TO_LATEST_VERSION:
        return "CANNOT_UPDATE_TO_LATEST_VERSION";
    case LauncherText::LAUNCHING:
        return "LAUNCHING";
    }
    return "?";
}

std::string_view EnumName(AppMsgBoxOption option) {
    return option == AppMsgBoxOption::OK ? "OK" : "Cancel";
}

} // namespace Zor
