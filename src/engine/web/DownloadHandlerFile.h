#pragma once
// Streams the body into a file. The body goes to "<path>.download" first and is renamed over
// `path` only when the whole transfer succeeded, so a failed or aborted download never leaves
// a partial file where readers look (and leaves an older file there untouched). A symbolic link
// at the temporary path is never written through: the download fails with an error instead.
#include "engine/web/DownloadHandler.h"

#include <cstdio>
#include <string>

namespace engine {

class DownloadHandlerFile : public DownloadHandler {
public:
    explicit DownloadHandlerFile(std::string path);
    ~DownloadHandlerFile() override;

    void Begin(std::int64_t expectedLength) override;
    bool ReceiveData(const std::uint8_t* data, std::size_t length) override;
    void Complete(bool success) override;

    const std::string& path() const { return path_; }
    std::string temporaryPath() const { return path_ + ".download"; }
    std::int64_t written() const { return written_; }

private:
    void CloseAndRemove();
    std::string path_;
    std::FILE* file_ = nullptr;
    std::int64_t written_ = 0;
};

} // namespace engine
