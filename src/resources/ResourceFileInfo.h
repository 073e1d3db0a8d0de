#pragma once
// One entry of a resource file list: "fileName|crc32|version|size|priority".
//
// Entries are shared (std::shared_ptr): the downloader queues and marks the entries of the remote
// list, and the bundle loader keeps the entry of the bundle it waits for and reads its state.
// The state and the retry book-keeping are atomic because the download threads write them while
// the main thread reads them; the five list fields are written only before the threads start
// (or under the local list's lock for the local list).
#include "resources/FileDownloadState.h"

#include <atomic>
#include <cstdint>
#include <string>

namespace Zor {

class ResourceFileInfo {
public:
    ResourceFileInfo() = default;
    ResourceFileInfo(std::string fileName, std::string crc32, std::string version, std::int64_t size,
                     std::int32_t priority)
        : fileName(std::move(fileName)), crc32(std::move(crc32)), version(std::move(version)), size(size),
          priority(priority) {}
    ResourceFileInfo(const ResourceFileInfo&) = delete;
    ResourceFileInfo& operator=(const ResourceFileInfo&) = delete;

    std::string fileName;
    std::string crc32;
    std::string version;
    std::int64_t size = 0;
    std::int32_t priority = 0;
    std::atomic<FileDownloadState> downloadState{FileDownloadState::Downloaded};

    // Downloader book-keeping: failed attempts so far, the earliest time of the next attempt
    // (steady-clock milliseconds) and whether the game has asked for the file.
    std::atomic<int> failures{0};
    std::atomic<std::int64_t> retryAtMs{0};
    std::atomic<bool> required{false};

    // "{0}|{1}|{2}|{3}|{4}" without the line end.
    std::string ToLine() const;
    // The `crc32` text of a file whose bytes have the CRC-32/MPEG-2 `crc`: its unsigned decimal
    // digits. The downloader checks a file against it, and the tools write lists with it.
    static std::string Crc32Text(std::uint32_t crc);
};

} // namespace Zor
