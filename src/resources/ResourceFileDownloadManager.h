#pragma once
// The partial client's background downloader. It compares the server's file list with the local
// one and fetches the missing or changed files that may arrive late (priority above 0) on two
// threads: the low-priority thread works through them, highest priority first; the
// high-priority thread fetches at once each file the bundle loader asks for (RequireFile).
//
// Threads and locks. The main thread calls Init, StartDownload, RequireFile and Destroy. Three
// locks guard the low-priority queue, the high-priority ring and the local file list; no lock is
// taken while another is held. Each flag has one writer. Entry states are atomic.
//
// A download is kept only when it is whole: the body goes to "<file>.download", must have the
// list's size and CRC-32/MPEG-2 (unsigned decimal text), and is then renamed over the file; a
// failure never leaves a partial file at the file's path. A name that is absolute or has a ".."
// segment is refused (DownloadFailed), never written outside the save folder, and so is a file
// whose way passes a symbolic link below the save folder (ConfinedFile). A negative size is
// refused, and a body is stopped as soon as it runs past the listed size. A failed file is
// retried after a growing pause, and after `maxAttempts` failures it is DownloadFailed, so the
// bundle that waits for it fails instead of waiting for ever. Destroy aborts transfers in flight.
#include "base/RingBuffer.h"
#include "resources/ResourceFileList.h"

#include <atomic>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace Zor {

class ResourceFileDownloadManager {
public:
    static constexpr int BUFFER_LEN = 1048576;
    static constexpr int HIGH_PRIORITY_RING_SIZE = 1000;

    struct Options {
        long responseTimeoutMs = 10000; // from the start to the answer's first byte
        long readTimeoutMs = 300000;    // no byte for this long ends a transfer
        int maxAttempts = 5;            // failures before a file is DownloadFailed
        long firstRetryPauseMs = 1000;  // doubled after every failure of the same file
        long maxRetryPauseMs = 60000;
    };

    ResourceFileDownloadManager();
    ~ResourceFileDownloadManager();
    ResourceFileDownloadManager(const ResourceFileDownloadManager&) = delete;
    ResourceFileDownloadManager& operator=(const ResourceFileDownloadManager&) = delete;

    // The process-wide downloader, made on first use.
    static ResourceFileDownloadManager& Instance();
    // Destroys the process-wide downloader and makes a fresh one on the next Instance() (tests).
    static void ResetInstance();

    void SetOptions(const Options& options) { _options = options; }

    // Loads the local list, the remote list and requiredResourceList.txt (persistent folder);
    // files are saved under the persistent data folder.
    void Init(const std::string& localFileListPath, const std::string& remoteFileListPath,
              const std::string& downloadBaseUrl);
    // Init with an explicit save folder (the persistent data folder in the host).
    void Init(const std::string& localFileListPath, const std::string& remoteFileListPath,
              const std::string& downloadBaseUrl, const std::string& saveDir);
    void StartDownload(bool deamonDownload);
    // The remote entry of the file (null when not listed or not initialised); a file still
    // downloading moves to the high-priority ring.
    std::shared_ptr<ResourceFileInfo> RequireFile(const std::string& fileName);
    void Destroy();

    bool initialised() const { return _remoteFileList != nullptr; }
    bool lowPriorityDownloadFinished() const { return _lowPriorityDownloadFinished; }
    bool highPriorityDownloadFinished() const { return _highPriorityDownloadFinished; }
    // The local list under its lock (tests and the launcher read it between downloads).
    std::string LocalListText();

private:
    enum class Outcome { Done, Retry, Refused };

    void HighPriorityLoop();
    void LowPriorityLoop();
    std::shared_ptr<ResourceFileInfo> TakeLowPriority();
    bool PopHighPriority(std::shared_ptr<ResourceFileInfo>& out);
    void PushHighPriority(std::shared_ptr<ResourceFileInfo> info);
    Outcome DownloadFile(ResourceFileInfo& info, void* easy, char* buffer);
    // After a failed attempt: schedules the retry or marks the file DownloadFailed; true when
    // the file is to be tried again.
    bool NoteFailure(ResourceFileInfo& info);
    bool SleepUnlessStopped(long ms);
    static std::int64_t NowMs();

    Options _options;
    std::string _downloadBaseUrl;
    std::string _downloadSaveDir;
    std::unique_ptr<ResourceFileList> _localFileList;
    std::unique_ptr<ResourceFileList> _remoteFileList;
    std::unique_ptr<ResourceFileList> _requiredFileList;

    std::mutex _lowPriorityLock;
    std::unordered_map<std::string, std::shared_ptr<ResourceFileInfo>> _lowPriorityFileDic;
    std::vector<std::shared_ptr<ResourceFileInfo>> _lowPriorityFileList; // ascending priority

    std::mutex _highPriorityLock;
    RingBuffer<std::shared_ptr<ResourceFileInfo>> _highPriorityFileList{HIGH_PRIORITY_RING_SIZE};
    std::deque<std::shared_ptr<ResourceFileInfo>> _highPriorityOverflow; // when the ring is full

    std::mutex _localListLock;

    std::atomic<bool> _highPriorityDownloading{false};
    std::atomic<bool> _lowPriorityDownloadFinished{false};
    std::atomic<bool> _highPriorityDownloadFinished{false};
    std::atomic<bool> _stopped{false};
    bool _started = false;

    std::thread _lowPriorityThread;
    std::thread _highPriorityThread;
};

} // namespace Zor
