#include "core/package/FilePackage.h"

#include "core/package/PackageJournal.h"
#include "core/util/Utility.h"
#include "engine/core/Format.h"

#include <climits>
#include <filesystem>

namespace Zor {

namespace {

constexpr int kHeaderSize = 8;
constexpr std::size_t kScratchSize = 262144;

void PutI32(std::uint8_t* p, std::int32_t v) {
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i));
}

std::int32_t GetI32(const std::uint8_t* p) {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
        v |= std::uint32_t(p[i]) << (8 * i);
    return static_cast<std::int32_t>(v);
}

std::string Hex(std::uint64_t id) {
    return engine::Format("0x{0:08X}", id);
}

void Step(int step) {
    if (FilePackage::s_updateStepHookForTests)
        FilePackage::s_updateStepHookForTests(step);
}

} // namespace

FilePackage::FilePackage(std::string path, FileAccess access)
    : _path(std::move(path)), _buffer(kScratchSize), _access(access) {
    PackageJournal::Recover(_path);
    // Updates read back what they overwrite (for the journal), so writing implies reading.
    const FileAccess streamAccess = access == FileAccess::Read ? FileAccess::Read : FileAccess::ReadWrite;
    if (Utility::FileExists(_path)) {
        _fs = std::make_unique<FileStream>(_path, FileMode::Open, streamAccess);
        Load();
        return;
    }
    if (access == FileAccess::Read)
        return; // an absent package opened for reading is empty
    std::filesystem::path parent = std::filesystem::path(_path).parent_path();
    if (!parent.empty())
        std::filesystem::create_directories(parent);
    _fs = std::make_unique<FileStream>(_path, FileMode::CreateNew, streamAccess);
    std::uint8_t header[kHeaderSize];
    PutI32(header, _ver);
    PutI32(header + 4, _fileIndexTableOffset);
    _fs->Write(header);
    _fs->Flush();
}

FilePackage::~FilePackage() {
    Close();
}

void FilePackage::Refuse(const std::string& why) const {
    throw PackageError(engine::Format("FilePackage:Open Failed!!path = {0}, error = {1}", _path, why));
}

void FilePackage::Load() {
    const std::int64_t length = _fs->Length();
    if (length < kHeaderSize)
        Refuse("the file is shorter than its 8-byte header");
    _fs->Seek(0);
    if (!_fs->ReadFully(std::span(_buffer).first(kHeaderSize)))
        Refuse("the header cannot be read");
    _ver = GetI32(_buffer.data());
    _fileIndexTableOffset = GetI32(_buffer.data() + 4);
    if (_fileIndexTableOffset < kHeaderSize || _fileIndexTableOffset > length)
        Refuse(engine::Format("the table offset {0} lies outside the file of {1} bytes",
                              _fileIndexTableOffset, length));

    // Whole records only: a shorter tail is ignored. The count is bounded by the real file size.
    const std::int64_t count = (length - _fileIndexTableOffset) / PackageFileIndex::kRecordSize;
    const std::size_t perChunk = _buffer.size() / PackageFileIndex::kRecordSize;
    _fs->Seek(_fileIndexTableOffset);
    for (std::int64_t done = 0; done < count;) {
        std::size_t n =
            static_cast<std::size_t>(std::min<std::int64_t>(count - done, std::int64_t(perChunk)));
        if (!_fs->ReadFully(std::span(_buffer).first(n * PackageFileIndex::kRecordSize)))
            Refuse("the index table cannot be read");
        for (std::size_t k = 0; k < n; ++k, ++done) {
            PackageFileIndex r = PackageFileIndex::Read(_buffer.data() + k * PackageFileIndex::kRecordSize);
            if (r.dataLen < 0)
                Refuse(engine::Format("entry {0} (id {1}) has the negative length {2}", done, Hex(r.id),
                                      r.dataLen));
            if (r.dataOffset < kHeaderSize ||
                std::int64_t(r.dataOffset) + std::int64_t(r.dataLen) > std::int64_t(_fileIndexTableOffset))
                Refuse(engine::Format(
                    "entry {0} (id {1}) at offset {2} with length {3} lies outside the data area", done,
                    Hex(r.id), r.dataOffset, r.dataLen));
            if (!_fileIndexes.emplace(r.id, r).second)
                Refuse(engine::Format("the id {0} is listed twice", Hex(r.id)));
            _order.push_back(r.id);
        }
    }
}

const PackageFileIndex* FilePackage::FindFileIndex(std::uint64_t id) const {
    auto it = _fileIndexes.find(id);
    return it == _fileIndexes.end() ? nullptr : &it->second;
}

std::vector<PackageFileIndex> FilePackage::Entries() const {
    std::vector<PackageFileIndex> out;
    out.reserve(_order.size());
    for (std::uint64_t id : _order)
        out.push_back(_fileIndexes.at(id));
    return out;
}

void FilePackage::ReadAt(std::int64_t offset, std::span<std::uint8_t> out) {
    std::lock_guard lock(_lock);
    if (!_fs)
        throw PackageError(engine::Format("FilePackage:ReadFile Failed!!path = {0}, error = closed", _path));
    _fs->Seek(offset);
    if (!_fs->ReadFully(out))
        throw PackageError(engine::Format(
            "FilePackage:ReadFile Failed!!path = {0}, error = the file ends inside the blob at {1}", _path,
            offset));
}

std::optional<std::vector<std::uint8_t>> FilePackage::ReadFile(const PackageFileIndex* fileIndex) {
    if (!fileIndex)
        return std::nullopt;
    std::vector<std::uint8_t> data(static_cast<std::size_t>(fileIndex->dataLen));
    ReadAt(fileIndex->dataOffset, data);
    return data;
}

int FilePackage::ReadFile(const PackageFileIndex* fileIndex, std::span<std::uint8_t> readBuffer) {
    if (!fileIndex)
        return 0;
    if (readBuffer.size() < static_cast<std::size_t>(fileIndex->dataLen))
        throw std::length_error(engine::Format(
            "FilePackage:ReadFile Buffer Too Small!!path = {0}, id = {1}, need = {2}, have = {3}", _path,
            Hex(fileIndex->id), fileIndex->dataLen, readBuffer.size()));
    ReadAt(fileIndex->dataOffset, readBuffer.first(static_cast<std::size_t>(fileIndex->dataLen)));
    return fileIndex->dataLen;
}

void FilePackage::WriteTable(std::vector<std::uint8_t>& out) const {
    out.resize(_order.size() * PackageFileIndex::kRecordSize);
    std::uint8_t* p = out.data();
    for (std::uint64_t id : _order) {
        _fileIndexes.at(id).Write(p);
        p += PackageFileIndex::kRecordSize;
    }
}

const PackageFileIndex& FilePackage::UpdateFile(std::uint64_t id, std::uint32_t crc32,
                                                std::span<const std::uint8_t> buff) {
    std::lock_guard lock(_lock);
    if (!_fs || !_fs->CanWrite())
        throw std::filesystem::filesystem_error("FilePackage:UpdateFile", _path,
                                                std::make_error_code(std::errc::bad_file_descriptor));
    if (buff.size() > static_cast<std::size_t>(INT_MAX))
        throw PackageError(engine::Format(
            "FilePackage:UpdateFile Failed!!path = {0}, error = a blob of {1} bytes", _path, buff.size()));
    const std::int32_t buffLen = static_cast<std::int32_t>(buff.size());

    auto it = _fileIndexes.find(id);
    const bool existed = it != _fileIndexes.end();
    if (existed && it->second.crc32 == crc32)
        return it->second;
    const PackageFileIndex before = existed ? it->second : PackageFileIndex{id, 0, kHeaderSize, 0};
    const int tableBefore = _fileIndexTableOffset;

    PackageFileIndex after = before;
    after.crc32 = crc32;
    int tableAfter = tableBefore;
    if (before.dataLen < buffLen) {
        if (std::int64_t(tableBefore) + buffLen > INT_MAX)
            throw PackageError(engine::Format(
                "FilePackage:UpdateFile Failed!!path = {0}, error = the package would pass 2 GiB", _path));
        after.dataOffset = tableBefore;
        tableAfter = tableBefore + buffLen;
    }
    after.dataLen = buffLen;

    if (!existed)
        _order.push_back(id);
    _fileIndexes[id] = after;
    _fileIndexTableOffset = tableAfter;
    try {
        std::vector<std::uint8_t> table;
        WriteTable(table);
        std::uint8_t header[kHeaderSize];
        PutI32(header, _ver);
        PutI32(header + 4, tableAfter);

        const std::int64_t oldLength = _fs->Length();
        const PackageJournal::Write writes[] = {
            {after.dataOffset, buff}, {tableAfter, table}, {0, std::span<const std::uint8_t>(header)}};
        PackageJournal::Begin(_path, *_fs, oldLength, writes);
        Step(1);
        _fs->Seek(after.dataOffset);
        _fs->Write(buff);
        Step(2);
        _fs->Seek(tableAfter);
        _fs->Write(table);
        Step(3);
        _fs->Seek(0);
        _fs->Write(header);
        Step(4);
        _fs->Flush();
        PackageJournal::Commit(_path);
    } catch (...) {
        // Put the file and the index back as they were, then report the failure.
        if (existed)
            _fileIndexes[id] = before;
        else {
            _fileIndexes.erase(id);
            _order.pop_back();
        }
        _fileIndexTableOffset = tableBefore;
        try {
            PackageJournal::Recover(_path);
        } catch (const std::exception& e) {
            engine::Log::Error("FilePackage:UpdateFile Roll Back Failed!!path = {0}, error = {1}", _path,
                               e.what());
        }
        throw;
    }
    return _fileIndexes[id];
}

void FilePackage::Close() {
    std::lock_guard lock(_lock);
    if (!_fs)
        return;
    _fileIndexes.clear();
    _order.clear();
    _fs.reset();
}

} // namespace Zor
