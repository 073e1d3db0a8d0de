#pragma once
// The roll-back journal of a package update ("<package>.journal").
//
// Before an update touches the package, the journal records the package's length and every byte
// range of it that the update will overwrite, and is flushed to the device. The update then
// writes, flushes, and deletes the journal. When a package is opened and a journal is present,
// the update did not finish: a complete journal is played back (the old bytes restored and the
// file cut to its old length), an incomplete one is dropped (the package was not touched yet).
// Either way the package is exactly as it was before the update began.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Zor {

class FileStream;

class PackageJournal {
public:
    struct Write {
        std::int64_t offset;
        std::span<const std::uint8_t> bytes;
    };

    static std::string PathFor(const std::string& packagePath) { return packagePath + ".journal"; }

    // Records what `writes` will overwrite in `package` (of length `oldLength`) and flushes it.
    static void Begin(const std::string& packagePath, FileStream& package, std::int64_t oldLength,
                      std::span<const Write> writes);
    // The update is complete and flushed.
    static void Commit(const std::string& packagePath);
    // Plays back or drops a journal left by an unfinished update. True when the package changed.
    static bool Recover(const std::string& packagePath);
};

} // namespace Zor
