#pragma once
// Writes a new package in one pass: the blobs in the order added, then the index table, then the
// header. The file has the layout that adding the same entries one by one with
// FilePackage::UpdateFile gives, without rewriting the table for every entry. It is written under
// a temporary name and renamed over `path` by Finish(); a writer destroyed unfinished removes it.
#include "core/io/FileStream.h"
#include "core/package/PackageFileIndex.h"

#include <memory>
#include <span>
#include <string>
#include <unordered_set>
#include <vector>

namespace Zor {

class PackageWriter {
public:
    explicit PackageWriter(std::string path);
    ~PackageWriter();
    PackageWriter(const PackageWriter&) = delete;
    PackageWriter& operator=(const PackageWriter&) = delete;

    // Appends one blob; an id added before throws PackageError.
    void Add(std::uint64_t id, std::uint32_t crc32, std::span<const std::uint8_t> data);
    void Finish();

private:
    std::string _path;
    std::string _temp;
    std::unique_ptr<FileStream> _fs;
    std::vector<PackageFileIndex> _entries;
    std::unordered_set<std::uint64_t> _ids;
    std::int64_t _offset = 8;
};

} // namespace Zor
