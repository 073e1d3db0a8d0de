// AppLauncher: whole-file downloads, the patch archive download with its CRC check and the
// download line.
#include "core/util/Utility.h"
#include "engine/core/Log.h"
#include "engine/web/WebRequest.h"
#include "launcher/AppLauncher.h"

#include <algorithm>
#include <cmath>

namespace Zor {

namespace {

std::string Slashes(std::string s) {
    std::replace(s.begin(), s.end(), '\\', '/');
    return s;
}

// The request for the URL with a query no cache has seen.
std::shared_ptr<engine::WebRequest> UncachedGet(const std::string& url, const std::string& savePath,
                                                std::optional<ExpectedFile> expected) {
    auto request = engine::WebRequest::Get(url + "?random=" + std::to_string(Utility::TickCount()));
    request->SetDownloadHandler(std::make_unique<CheckedDownloadHandler>(savePath, std::move(expected)));
    return request;
}

void LogDownloadFailed(const std::string& url, const std::string& savePath, const std::string& error) {
    engine::Log::Error("AppLauncher:Download File Failed!!url = {0}, savePath = {1}\uFF0C err = {2}", url,
                       savePath, error);
}

} // namespace

engine::Routine AppLauncher::CoDownloadSingleFile(std::string url, std::string savePath, bool* succeeded,
                                                  std::optional<ExpectedFile> expected) {
    if (succeeded)
        *succeeded = false;
    url = Slashes(std::move(url));
    savePath = Slashes(std::move(savePath));
    // The body replaces what is at the path only once it has arrived whole; the handler makes
    // the missing folder.
    auto request = UncachedGet(url, savePath, std::move(expected));
    co_await request->SendWebRequest();
    if (request->isNetworkError() || request->isHttpError()) {
        LogDownloadFailed(url, savePath, request->error());
        co_return;
    }
    request->Dispose();
    Utility::SetNoBackupFlag(savePath);
    if (succeeded)
        *succeeded = true;
}

engine::Routine AppLauncher::CoDownloadSingleBigFile(std::string url, std::string savePath,
                                                     std::int64_t fileSize, std::string crc32, int curIndex,
                                                     int maxNum, bool* succeeded) {
    if (succeeded)
        *succeeded = false;
    auto request = UncachedGet(url, savePath, ExpectedFile{crc32, -1});
    request->SendWebRequest();
    while (!request->isDone()) {
        const float p = request->downloadProgress();
        SetProgress(p);
        SetDownloadText(p, fileSize, curIndex, maxNum);
        co_await engine::NextFrame{};
    }
    const auto* handler = request->handler<CheckedDownloadHandler>();
    if (handler && handler->mismatch()) {
        engine::Log::Error("AppLauncher:Download File Check Crc32 Failed!!url = {0}, savePath = {1}\uFF0C "
                           "downloadCrc32 = {2}",
                           url, savePath, handler->crcText());
        co_return;
    }
    if (request->isNetworkError() || request->isHttpError()) {
        LogDownloadFailed(url, savePath, request->error());
        co_return;
    }
    request->Dispose();
    Utility::SetNoBackupFlag(savePath);
    if (succeeded)
        *succeeded = true;
}

void AppLauncher::SetDownloadText(float progress, std::int64_t fileSize, int curIndex, int maxNum) {
    const double megabytes = static_cast<double>(fileSize) / 1048576.0;
    const int percent = static_cast<int>(std::floor(progress * 100.0f));
    SetMessageText(engine::Format("{0}({1}%) {2:.2f}MB/{3:.2f}MB ({4}/{5})",
                                  GetLangString(StringDefs::DOWNLOADING_PATCH), percent, megabytes * progress,
                                  megabytes, curIndex + 1, maxNum));
}

} // namespace Zor
