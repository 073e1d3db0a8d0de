#include "resources/ResourceFileDownloadManager.h"

#include "base/RingBuffer.h"
#include "core/util/Crc32Mpeg2.h"
#include "core/util/Utility.h"
#include "engine/core/Log.h"
#include "engine/web/WebRequestSystem.h"
#include "resources/ConfinedFile.h"
#include "resources/SafeRelativePath.h"

#include <curl/curl.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>

namespace Zor {

namespace {

constexpr int kPauseMs = 5;

std::unique_ptr<ResourceFileDownloadManager>& InstanceSlot() {
    static std::unique_ptr<ResourceFileDownloadManager> instance;
    return instance;
}
std::mutex g_instanceLock;

std::string JoinUrl(const std::string& base, const std::string& version, const std::string& fileName) {
    std::string url = base;
    for (const std::string* part : {&version, &fileName}) {
        if (!url.empty() && url.back() != '/') {
            url += '/';
        }
        url += *part;
    }
    return url;
}

struct Sink {
    std::FILE* file = nullptr;
    std::uint32_t crc = Crc32Mpeg2::Initial;
    std::int64_t written = 0;
    std::int64_t limit = -1; // the list's size; a longer body is refused early
    bool tooLong = false;
};

std::size_t WriteToSink(char* data, std::size_t size, std::size_t count, void* user) {
    auto* sink = static_cast<Sink*>(user);
    std::size_t n = size * count;
    if (sink->limit >= 0 && sink->written + static_cast<std::int64_t>(n) > sink->limit) {
        sink->tooLong = true;
        return CURL_WRITEFUNC_ERROR;
    }
    if (std::fwrite(data, 1, n, sink->file) != n) {
        return CURL_WRITEFUNC_ERROR;
    }
    sink->crc = Crc32Mpeg2::Update(sink->crc, {reinterpret_cast<const std::uint8_t*>(data), n});
    sink->written += static_cast<std::int64_t>(n);
    return n;
}

// What the progress callback watches: a stop, and the answer's first byte within its time-out.
struct Watch {
    const std::atomic<bool>* stopped;
    std::chrono::steady_clock::time_point start;
    long responseTimeoutMs;
    bool answered = false;
    bool noAnswer = false;
};

std::size_t NoteAnswer(char*, std::size_t size, std::size_t count, void* user) {
    static_cast<Watch*>(user)->answered = true;
    return size * count;
}

int AbortWhenStoppedOrSilent(void* user, curl_off_t, curl_off_t received, curl_off_t, curl_off_t) {
    auto* watch = static_cast<Watch*>(user);
    if (watch->stopped->load()) {
        return 1;
    }
    watch->answered = watch->answered || received > 0; // a body without headers (file://)
    if (!watch->answered && std::chrono::steady_clock::now() - watch->start >=
                                std::chrono::milliseconds(watch->responseTimeoutMs)) {
        watch->noAnswer = true;
        return 1;
    }
    return 0;
}

} // namespace

ResourceFileDownloadManager::ResourceFileDownloadManager() = default;

ResourceFileDownloadManager::~ResourceFileDownloadManager() {
    Destroy();
}

ResourceFileDownloadManager& ResourceFileDownloadManager::Instance() {
    std::lock_guard lock(g_instanceLock);
    auto& slot = InstanceSlot();
    if (!slot) {
        slot = std::make_unique<ResourceFileDownloadManager>();
    }
    return *slot;
}

void ResourceFileDownloadManager::ResetInstance() {
    std::lock_guard lock(g_instanceLock);
    InstanceSlot().reset();
}

std::int64_t ResourceFileDownloadManager::NowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void ResourceFileDownloadManager::Init(const std::string& localFileListPath,
                                       const std::string& remoteFileListPath,
                                       const std::string& downloadBaseUrl) {
    Init(localFileListPath, remoteFileListPath, downloadBaseUrl, Utility::GetRuntimePersistentDataPath());
}

void ResourceFileDownloadManager::Init(const std::string& localFileListPath,
                                       const std::string& remoteFileListPath,
                                       const std::string& downloadBaseUrl, const std::string& saveDir) {
    _localFileList = std::make_unique<ResourceFileList>(localFileListPath);
    _remoteFileList = std::make_unique<ResourceFileList>(remoteFileListPath);
    _requiredFileList = std::make_unique<ResourceFileList>(
        Utility::CombinePath(Utility::GetRuntimePersistentDataPath(), "requiredResourceList.txt"));
    _downloadBaseUrl = downloadBaseUrl;
    _downloadSaveDir = saveDir;
}

void ResourceFileDownloadManager::StartDownload(bool deamonDownload) {
    if (!_remoteFileList || _started) {
        return;
    }
    _started = true;
    for (int i = 0; i < _remoteFileList->GetItemCount(); ++i) {
        auto remote = _remoteFileList->GetItemByIndex(i);
        if (remote->priority <= 0) {
            continue;
        }
        auto local = _localFileList->FindItem(remote->fileName);
        if (local && local->crc32 == remote->crc32) {
            continue;
        }
        remote->downloadState = FileDownloadState::Downloading;
        _lowPriorityFileDic[remote->fileName] = remote;
        _lowPriorityFileList.push_back(remote);
    }
    std::stable_sort(_lowPriorityFileList.begin(), _lowPriorityFileList.end(),
                     [](const auto& a, const auto& b) { return a->priority < b->priority; });
    engine::WebRequestSystem::EnsureCurlInitialised();
    _highPriorityThread = std::thread([this] { HighPriorityLoop(); });
    if (deamonDownload) {
        _lowPriorityThread = std::thread([this] { LowPriorityLoop(); });
    }
}

std::shared_ptr<ResourceFileInfo> ResourceFileDownloadManager::RequireFile(const std::string& fileName) {
    if (!_remoteFileList) {
        return nullptr;
    }
    auto info = _remoteFileList->FindItem(fileName);
    if (info && info->downloadState == FileDownloadState::Downloading) {
        info->required = true;
        bool promoted = false;
        {
            std::lock_guard lock(_lowPriorityLock);
            promoted = _lowPriorityFileDic.erase(fileName) > 0;
        }
        if (promoted) {
            PushHighPriority(info);
        } else {
            engine::Log::Info("SetAsHighPriority Failed!!:{0}", fileName);
        }
        _requiredFileList->AddItem(info->fileName, info->crc32, info->version, info->size, info->priority);
        try {
            _requiredFileList->Save();
        } catch (const std::exception& e) {
            engine::Log::Exception(e);
        }
    }
    return info;
}

void ResourceFileDownloadManager::PushHighPriority(std::shared_ptr<ResourceFileInfo> info) {
    std::lock_guard lock(_highPriorityLock);
    // Keeps the order: once something waits in the overflow, later files wait behind it.
    if (!_highPriorityOverflow.empty() || !_highPriorityFileList.PushBack(std::move(info))) {
        _highPriorityOverflow.push_back(std::move(info));
    }
}

bool ResourceFileDownloadManager::PopHighPriority(std::shared_ptr<ResourceFileInfo>& out) {
    std::lock_guard lock(_highPriorityLock);
    out = _highPriorityFileList.PopFront();
    if (!out && !_highPriorityOverflow.empty()) {
        out = std::move(_highPriorityOverflow.front());
        _highPriorityOverflow.pop_front();
    }
    return out != nullptr;
}

std::shared_ptr<ResourceFileInfo> ResourceFileDownloadManager::TakeLowPriority() {
    std::lock_guard lock(_lowPriorityLock);
    while (!_lowPriorityFileList.empty()) {
        auto info = std::move(_lowPriorityFileList.back());
        _lowPriorityFileList.pop_back();
        if (_lowPriorityFileDic.erase(info->fileName) > 0) {
            return info; // still queued (a promoted name is skipped here)
        }
    }
    return nullptr;
}

bool ResourceFileDownloadManager::SleepUnlessStopped(long ms) {
    for (long waited = 0; waited < ms && !_stopped; waited += kPauseMs) {
        std::this_thread::sleep_for(std::chrono::milliseconds(kPauseMs));
    }
    return !_stopped;
}

bool ResourceFileDownloadManager::NoteFailure(ResourceFileInfo& info) {
    int failures = ++info.failures;
    if (failures >= _options.maxAttempts) {
        info.downloadState = FileDownloadState::DownloadFailed;
        engine::Log::Error("ResourceFileDownloadManager:Download Failed!!file = {0}, attempts = {1}",
                           info.fileName, failures);
        return false;
    }
    long pause = _options.firstRetryPauseMs;
    for (int i = 1; i < failures && pause < _options.maxRetryPauseMs; ++i) {
        pause *= 2;
    }
    info.retryAtMs = NowMs() + std::min(pause, _options.maxRetryPauseMs);
    return true;
}

void ResourceFileDownloadManager::HighPriorityLoop() {
    std::vector<char> buffer(BUFFER_LEN);
    CURL* easy = curl_easy_init();
    std::vector<std::shared_ptr<ResourceFileInfo>> retries; // failed files waiting for their pause
    while (!_stopped) {
        std::shared_ptr<ResourceFileInfo> info;
        if (!PopHighPriority(info)) {
            auto due = std::find_if(retries.begin(), retries.end(),
                                    [now = NowMs()](const auto& r) { return r->retryAtMs <= now; });
            if (due != retries.end()) {
                info = *due;
                retries.erase(due);
            }
        }
        if (!info) {
            // The low-priority thread pushes its required failures before it says it finished,
            // so one more look after seeing the flag catches them.
            if (retries.empty() && _lowPriorityDownloadFinished && !PopHighPriority(info)) {
                break;
            }
            if (!info) {
                std::this_thread::sleep_for(std::chrono::milliseconds(kPauseMs));
                continue;
            }
        }
        _highPriorityDownloading = true;
        Outcome outcome = DownloadFile(*info, easy, buffer.data());
        if (outcome == Outcome::Retry && !_stopped) {
            engine::Log::Error("DoHighPriorityDownload Failed!!file = {0}", info->fileName);
            if (NoteFailure(*info)) {
                retries.push_back(info);
            }
        }
        _highPriorityDownloading = false;
    }
    curl_easy_cleanup(easy);
    _highPriorityDownloadFinished = true;
    engine::Log::Info("DoHighPriorityDownload:download Finished!!");
}

void ResourceFileDownloadManager::LowPriorityLoop() {
    std::vector<char> buffer(BUFFER_LEN);
    CURL* easy = curl_easy_init();
    while (auto info = TakeLowPriority()) {
        if (_stopped) {
            break;
        }
        while (NowMs() < info->retryAtMs && !_stopped) {
            std::this_thread::sleep_for(std::chrono::milliseconds(kPauseMs));
        }
        if (_stopped) {
            break;
        }
        Outcome outcome = DownloadFile(*info, easy, buffer.data());
        if (outcome == Outcome::Retry && !_stopped) {
            engine::Log::Error("DoLowPriorityDownload Failed!!file = {0}", info->fileName);
            if (NoteFailure(*info)) {
                if (info->required) {
                    PushHighPriority(info); // the game waits for it: not behind the whole queue
                } else {
                    std::lock_guard lock(_lowPriorityLock);
                    _lowPriorityFileList.insert(_lowPriorityFileList.begin(), info);
                    _lowPriorityFileDic[info->fileName] = info;
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(kPauseMs));
        }
        while (_highPriorityDownloading && !_stopped) {
            std::this_thread::sleep_for(std::chrono::milliseconds(kPauseMs));
        }
    }
    curl_easy_cleanup(easy);
    _lowPriorityDownloadFinished = true;
    engine::Log::Info("DoLowPriorityDownload:download Finished!!");
}

ResourceFileDownloadManager::Outcome ResourceFileDownloadManager::DownloadFile(ResourceFileInfo& info,
                                                                               void* handle, char* buffer) {
    if (!IsSafeRelativePath(info.fileName)) {
        engine::Log::Error(
            "ResourceFileDownloadManager:Refused file name outside the save folder!!file = {0}",
            info.fileName);
        info.downloadState = FileDownloadState::DownloadFailed;
        return Outcome::Refused;
    }
    if (info.size < 0) {
        engine::Log::Error("ResourceFileDownloadManager:Refused negative size!!file = {0}, size = {1}",
                           info.fileName, info.size);
        info.downloadState = FileDownloadState::DownloadFailed;
        return Outcome::Refused;
    }
    const std::string url = JoinUrl(_downloadBaseUrl, info.version, info.fileName);
    const std::string tempSuffix = ".download";
    // Never written through a symbolic link below the save folder: a link on the way, or at the
    // temporary file's place, makes the file refused.
    ConfinedFile target;
    std::string linkError;
    auto refuseLink = [&](const std::string& at) {
        engine::Log::Error(
            "ResourceFileDownloadManager:Refused a path through a symbolic link!!file = {0}, at = {1}",
            info.fileName, at);
        info.downloadState = FileDownloadState::DownloadFailed;
        return Outcome::Refused;
    };
    if (!target.Open(_downloadSaveDir, info.fileName, &linkError)) {
        if (errno == ELOOP) {
            return refuseLink(linkError);
        }
        engine::Log::Error("ResourceFileDownloadManager:Cannot create file {0}: {1}",
                           Utility::CombinePath(_downloadSaveDir, info.fileName), linkError);
        return Outcome::Retry;
    }
    Sink sink;
    sink.limit = info.size;
    sink.file = target.Create(tempSuffix);
    if (!sink.file) {
        if (errno == ELOOP) {
            return refuseLink(info.fileName + tempSuffix);
        }
        engine::Log::Error("ResourceFileDownloadManager:Cannot create file {0}",
                           Utility::CombinePath(_downloadSaveDir, info.fileName + tempSuffix));
        return Outcome::Retry;
    }
    std::setvbuf(sink.file, buffer, _IOFBF, BUFFER_LEN);

    CURL* easy = static_cast<CURL*>(handle);
    char errorText[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https,file");
    curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(easy, CURLOPT_TCP_KEEPALIVE, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, _options.responseTimeoutMs);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, std::max(1L, _options.readTimeoutMs / 1000));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WriteToSink);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &sink);
    Watch watch{&_stopped, std::chrono::steady_clock::now(), _options.responseTimeoutMs};
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &NoteAnswer);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &watch);
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &AbortWhenStoppedOrSilent);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &watch);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText);
    CURLcode code = curl_easy_perform(easy);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, nullptr);
    bool closed = std::fclose(sink.file) == 0;

    auto fail = [&](Outcome outcome) {
        target.Remove(tempSuffix);
        return outcome;
    };
    if (_stopped) {
        return fail(Outcome::Retry);
    }
    if (code != CURLE_OK) {
        if (watch.noAnswer) {
            engine::Log::Error("ResourceFileDownloadManager:No answer within {0} ms!!url = {1}",
                               _options.responseTimeoutMs, url);
        } else if (sink.tooLong) {
            engine::Log::Error(
                "ResourceFileDownloadManager:Check Size Failed!!file = {0}, size = {1}, downloadSize > {2}",
                info.fileName, info.size, sink.written);
        } else {
            engine::Log::Error("ResourceFileDownloadManager:{0} url = {1}",
                               errorText[0] ? errorText : curl_easy_strerror(code), url);
        }
        return fail(Outcome::Retry);
    }
    if (!closed) {
        engine::Log::Error("ResourceFileDownloadManager:Cannot write file {0}",
                           Utility::CombinePath(_downloadSaveDir, info.fileName + tempSuffix));
        return fail(Outcome::Retry);
    }
    if (sink.written != info.size) {
        engine::Log::Error(
            "ResourceFileDownloadManager:Check Size Failed!!file = {0}, size = {1}, downloadSize = {2}",
            info.fileName, info.size, sink.written);
        return fail(Outcome::Retry);
    }
    const std::string crcText = ResourceFileInfo::Crc32Text(sink.crc);
    if (crcText != info.crc32) {
        engine::Log::Error(
            "ResourceFileDownloadManager:Check Crc32 Failed!!file = {0}, crc32 = {1}, downloadCrc32 = {2}",
            info.fileName, info.crc32, crcText);
        return fail(Outcome::Retry);
    }
    target.Remove(".meta");
    if (!target.ReplaceWith(tempSuffix)) {
        engine::Log::Error("ResourceFileDownloadManager:Cannot write file {0}: {1}",
                           Utility::CombinePath(_downloadSaveDir, info.fileName), std::strerror(errno));
        return fail(Outcome::Retry);
    }
    info.downloadState = FileDownloadState::Downloaded;
    std::lock_guard lock(_localListLock);
    try {
        _localFileList->UpdateItem(info);
    } catch (const std::exception& e) {
        engine::Log::Exception(e);
    }
    return Outcome::Done;
}

void ResourceFileDownloadManager::Destroy() {
    _stopped = true;
    if (_lowPriorityThread.joinable()) {
        _lowPriorityThread.join();
    }
    if (_highPriorityThread.joinable()) {
        _highPriorityThread.join();
    }
}

std::string ResourceFileDownloadManager::LocalListText() {
    std::lock_guard lock(_localListLock);
    return _localFileList ? _localFileList->ToText() : std::string();
}

} // namespace Zor
