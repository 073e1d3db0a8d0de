#pragma once
// One script package file (lua.pak): data blobs and an index keyed by path hash.
//
// Layout, little-endian: i32 version (written 0), i32 table offset (8 when empty), the blobs,
// then the index table to the end of the file, one 20-byte PackageFileIndex per entry in the
// order the entries were first added.
//
// Opening checks the index before trusting it: a table offset outside the file, a negative
// length, an offset before the data area, a blob reaching past the table, or an id listed twice
// refuse the package with PackageError. Reads check what they get; a read into a caller's buffer
// checks the buffer's size. An update is journalled (PackageJournal), so a process that dies in
// the middle of one leaves the package as it was before it.
//
// Blob reads and updates hold the package's lock; reads of one package from several threads are
// safe. Opening, FindFileIndex and Close are for the owning thread.
#include "core/io/FileStream.h"
#include "core/package/PackageFileIndex.h"

#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

namespace Zor {

class PackageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class FilePackage {
public:
    FilePackage(std::string path, FileAccess access);
    ~FilePackage();
    FilePackage(const FilePackage&) = delete;
    FilePackage& operator=(const FilePackage&) = delete;

    // The entry of the id, or null.
    const PackageFileIndex* FindFileIndex(std::uint64_t id) const;
    // The blob of the entry; nothing for a null entry.
    std::optional<std::vector<std::uint8_t>> ReadFile(const PackageFileIndex* fileIndex);
    // Reads the blob into the start of readBuffer and returns its length; 0 for a null entry.
    // A buffer shorter than the blob throws std::length_error.
    int ReadFile(const PackageFileIndex* fileIndex, std::span<std::uint8_t> readBuffer);
    // Stores the bytes under the id (nothing is written when the entry exists with the same CRC).
    const PackageFileIndex& UpdateFile(std::uint64_t id, std::uint32_t crc32,
                                       std::span<const std::uint8_t> buff);
    void Close();

    const std::string& path() const { return _path; }
    bool isOpen() const { return _fs != nullptr; }
    int version() const { return _ver; }
    int tableOffset() const { return _fileIndexTableOffset; }
    // The entries in table order.
    std::vector<PackageFileIndex> Entries() const;

    // Called at each step of an update (1 journal written, 2 blob, 3 table, 4 header); tests end
    // the process there to check what an interrupted update leaves.
    static inline void (*s_updateStepHookForTests)(int step) = nullptr;

private:
    void Load();
    [[noreturn]] void Refuse(const std::string& why) const;
    void ReadAt(std::int64_t offset, std::span<std::uint8_t> out);
    void WriteTable(std::vector<std::uint8_t>& out) const;

    std::string _path;
    std::vector<std::uint8_t> _buffer; // scratch for the header and the table
    FileAccess _access;
    std::unique_ptr<FileStream> _fs;
    int _ver = 0;
    int _fileIndexTableOffset = 8;
    std::unordered_map<std::uint64_t, PackageFileIndex> _fileIndexes;
    std::vector<std::uint64_t> _order; // ids in table order
    std::mutex _lock;
};

} // namespace Zor
