#include "engine/web/DownloadHandlerFile.h"

#include <filesystem>
#include <system_error>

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
    file_ = std::fopen(temporaryPath().c_str(), "wb");
    if (!file_) {
        SetError("Cannot create file " + temporaryPath());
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
