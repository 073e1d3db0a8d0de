#include "engine/web/DownloadHandlerFile.h"

#include <fcntl.h>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace engine {

namespace fs = std::filesystem;

DownloadHandlerFile::DownloadHandlerFile(std::string path) : path_(std::move(path)) {}

DownloadHandlerFile::~DownloadHandlerFile() {
    CloseAndRemove();
}

void DownloadHandlerFile::CloseAndRemove() {
    if (file_) {
        std::fclose(file_);
        file_ = nullptr;
        std::error_code ec;
        fs::remove(temporaryPath(), ec);
    }
}

void DownloadHandlerFile::Begin(std::int64_t) {
    CloseAndRemove();
    written_ = 0;
    std::error_code ec;
    fs::path parent = fs::path(path_).parent_path();
    if (!parent.empty()) {
        fs::create_directories(parent, ec);
    }
    const std::string temporary = temporaryPath();
    // The temporary file is made anew and never through a link planted at its path: a leftover
    // file of an earlier download goes, a link (dangling or not) stays and fails the download.
    const fs::file_status status = fs::symlink_status(temporary, ec);
    if (fs::is_symlink(status)) {
        SetError("Refused to write through the symbolic link " + temporary);
        return;
    }
    if (fs::is_regular_file(status)) {
        fs::remove(temporary, ec);
    }
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd >= 0) {
        file_ = ::fdopen(fd, "wb");
        if (!file_) {
            ::close(fd);
        }
    }
    if (!file_) {
        SetError("Cannot create file " + temporary);
    }
}

bool DownloadHandlerFile::ReceiveData(const std::uint8_t* data, std::size_t length) {
    if (!file_) {
        if (error().empty()) {
            SetError("Cannot create file " + temporaryPath());
        }
        return false;
    }
    if (std::fwrite(data, 1, length, file_) != length) {
        SetError("Cannot write file " + temporaryPath());
        return false;
    }
    written_ += static_cast<std::int64_t>(length);
    return true;
}

void DownloadHandlerFile::Complete(bool success) {
    if (!success) {
        CloseAndRemove();
        return;
    }
    if (!file_) { // an empty body: no data callback ever came
        Begin(0);
        if (!file_) {
            return;
        }
    }
    bool flushed = std::fflush(file_) == 0;
    std::fclose(file_);
    file_ = nullptr;
    std::error_code ec;
    if (flushed) {
        fs::rename(temporaryPath(), path_, ec);
    }
    if (!flushed || ec) {
        SetError("Cannot write file " + path_);
        fs::remove(temporaryPath(), ec);
    }
}

} // namespace engine
