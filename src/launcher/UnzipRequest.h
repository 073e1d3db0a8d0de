#pragma once
// Extracts one zip archive into a folder on a worker thread, so that the frame loop keeps
// drawing while a large patch is written out. The owner polls it once per frame, or a routine
// waits on it (co_await request): the wait lasts until the extraction is done.
//
// The worker reads every entry through one 2 MiB buffer, one log line per written chunk.
// Directory entries are skipped (folders are made when a file inside them is written). An entry
// that is absolute, climbs out of the folder with "..", or is a link or another kind of special
// file is refused: the extraction stops there with `error`, and nothing is ever written outside
// the folder. Files are written through the folder opened once (ConfinedFolder), so a symbolic
// link standing at a file's place or at a folder on its way is never written through: the
// extraction stops there with `error` too. A damaged archive or entry, or a file that cannot be
// written, also ends it with `error`; the files written before stay. Setting `stopped` ends it
// after the chunk in hand without `error`.
//
// The worker writes progress, unzippedSize and error, then isDone last; the owner writes
// stopped and reads the rest. An owner that sees isDone also sees the final progress and error,
// and touches the extracted files only then. Destroying a request that is still running stops
// it and waits for the worker.
#include "engine/core/Routine.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <thread>

namespace Zor {

class UnzipRequest : public engine::CustomYield {
public:
    static constexpr std::size_t kBufferSize = 2097152;

    UnzipRequest(std::string zipPath, std::string destDir);
    ~UnzipRequest() override;
    UnzipRequest(const UnzipRequest&) = delete;
    UnzipRequest& operator=(const UnzipRequest&) = delete;

    // Starts the worker; a request starts once, later calls do nothing.
    void Start();

    const std::string& zipPath() const { return _zipPath; }
    const std::string& destDir() const { return _destDir; }
    // 0 to 1: the read position in the archive file over its length; 1 once done.
    float progress() const { return _progress.load(std::memory_order_relaxed); }
    std::int64_t unzippedSize() const { return _unzippedSize.load(std::memory_order_relaxed); }
    bool isDone() const { return _isDone.load(std::memory_order_acquire); }
    bool stopped() const { return _stopped.load(std::memory_order_relaxed); }
    void setStopped(bool value) { _stopped.store(value, std::memory_order_relaxed); }
    bool error() const { return _error.load(std::memory_order_relaxed); }

    // Wait object: goes on while the extraction is not done.
    bool keepWaiting() override { return !isDone(); }

private:
    void Run();
    void Extract();

    std::string _zipPath;
    std::string _destDir;
    std::atomic<float> _progress{0};
    std::atomic<std::int64_t> _unzippedSize{0};
    std::atomic<bool> _isDone{false};
    std::atomic<bool> _stopped{false};
    std::atomic<bool> _error{false};
    std::thread _unzipThread;
};

} // namespace Zor
