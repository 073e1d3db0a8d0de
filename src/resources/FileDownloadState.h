#pragma once
#include <string_view>

namespace Zor {

enum class FileDownloadState : int { Downloaded = 0, Downloading = 1, DownloadFailed = 2 };
std::string_view EnumName(FileDownloadState state);

} // namespace Zor
