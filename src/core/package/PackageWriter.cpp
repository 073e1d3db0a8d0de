#include "core/package/PackageWriter.h"

#include "core/package/FilePackage.h"
#include "engine/core/Format.h"

#include <climits>
#include <filesystem>

namespace Zor {

PackageWriter::PackageWriter(std::string path) : _path(std::move(path)), _temp(_path + ".writing") {
    std::filesystem::path parent = std::filesystem::path(_path).parent_path();
    if (!parent.empty())
        std::filesystem::create_directories(parent);
    _fs = std::make_unique<FileStream>(_temp, FileMode::Create, FileAccess::Write);
    const std::uint8_t empty[8] = {0, 0, 0, 0, 8, 0, 0, 0};
    _fs->Write(empty);
}

PackageWriter::~PackageWriter() {
    if (_fs) {
        _fs.reset();
        std::error_code ec;
        std::filesystem::remove(_temp, ec);
    }
}

void PackageWriter::Add(std::uint64_t id, std::uint32_t crc32, std::span<const std::uint8_t> data) {
    if (!_ids.insert(id).second)
        throw PackageError(engine::Format(
            "PackageWriter:Add Failed!!path = {0}, error = the id {1:08X} is added twice", _path, id));
    if (_offset + static_cast<std::int64_t>(data.size()) > INT_MAX)
        throw PackageError(engine::Format(
            "PackageWriter:Add Failed!!path = {0}, error = the package would pass 2 GiB", _path));
    _fs->Write(data);
    // An empty blob sits at the start of the data area, as a new empty entry does in an update.
    std::int32_t offset = data.empty() ? 8 : static_cast<std::int32_t>(_offset);
    _entries.push_back({id, crc32, offset, static_cast<std::int32_t>(data.size())});
    _offset += static_cast<std::int64_t>(data.size());
}

void PackageWriter::Finish() {
    std::vector<std::uint8_t> table(_entries.size() * PackageFileIndex::kRecordSize);
    for (std::size_t i = 0; i < _entries.size(); ++i)
        _entries[i].Write(table.data() + i * PackageFileIndex::kRecordSize);
    _fs->Write(table);
    std::uint8_t header[8] = {0, 0, 0, 0};
    for (int i = 0; i < 4; ++i)
        header[4 + i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(_offset) >> (8 * i));
    _fs->Seek(0);
    _fs->Write(header);
    _fs->Flush();
    _fs.reset();
    std::filesystem::rename(_temp, _path);
}

} // namespace Zor
