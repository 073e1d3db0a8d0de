#include "resources/ResourceFileInfo.h"

#include "engine/core/Format.h"

namespace Zor {

std::string_view EnumName(FileDownloadState state) {
    switch (state) {
    case FileDownloadState::Downloaded:
        return "Downloaded";
    case FileDownloadState::Downloading:
        return "Downloading";
    case FileDownloadState::DownloadFailed:
        return "DownloadFailed";
    }
    return "?";
}

std::string ResourceFileInfo::ToLine() const {
    return engine::Format("{0}|{1}|{2}|{3}|{4}", fileName, crc32, version, size, priority);
}

std::string ResourceFileInfo::Crc32Text(std::uint32_t crc) {
    return std::to_string(crc);
}

} // namespace Zor
