#include "core/package/PackageJournal.h"

#include "core/io/FileStream.h"
#include "core/util/Crc32Mpeg2.h"
#include "core/util/Utility.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <stdexcept>

namespace Zor {

namespace {

constexpr char kMagic[4] = {'Z', 'P', 'J', '1'};

void PutU(std::vector<std::uint8_t>& out, std::uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

std::uint64_t GetU(const std::uint8_t* p, int bytes) {
    std::uint64_t v = 0;
    for (int i = 0; i < bytes; ++i)
        v |= std::uint64_t(p[i]) << (8 * i);
    return v;
}

} // namespace

void PackageJournal::Begin(const std::string& packagePath, FileStream& package, std::int64_t oldLength,
                           std::span<const Write> writes) {
    std::vector<std::uint8_t> j(kMagic, kMagic + 4);
    PutU(j, static_cast<std::uint64_t>(oldLength), 8);
    std::size_t countAt = j.size();
    PutU(j, 0, 4);
    std::uint32_t count = 0;
    for (const Write& w : writes) {
        std::int64_t end =
            std::min<std::int64_t>(w.offset + static_cast<std::int64_t>(w.bytes.size()), oldLength);
        if (w.offset >= end)
            continue;
        std::size_t len = static_cast<std::size_t>(end - w.offset);
        PutU(j, static_cast<std::uint64_t>(w.offset), 8);
        PutU(j, len, 4);
        std::size_t at = j.size();
        j.resize(at + len);
        package.Seek(w.offset);
        if (!package.ReadFully(std::span(j).subspan(at, len)))
            throw std::runtime_error(
                "FilePackage:UpdateFile Failed!!the package is shorter than its index says");
        ++count;
    }
    for (int i = 0; i < 4; ++i)
        j[countAt + i] = static_cast<std::uint8_t>(count >> (8 * i));
    PutU(j, Crc32Mpeg2::Compute(j), 4);

    FileStream out(PathFor(packagePath), FileMode::Create, FileAccess::Write);
    out.Write(j);
    out.Flush();
}

void PackageJournal::Commit(const std::string& packagePath) {
    std::filesystem::remove(PathFor(packagePath));
}

bool PackageJournal::Recover(const std::string& packagePath) {
    std::string path = PathFor(packagePath);
    if (!Utility::FileExists(path))
        return false;
    std::vector<std::uint8_t> j = Utility::FileReadAllBytes(path);
    bool complete = j.size() >= 20 && std::memcmp(j.data(), kMagic, 4) == 0 &&
                    Crc32Mpeg2::Compute(std::span(j).first(j.size() - 4)) == GetU(j.data() + j.size() - 4, 4);
    if (!complete || !Utility::FileExists(packagePath)) {
        std::filesystem::remove(path);
        return false;
    }
    std::int64_t oldLength = static_cast<std::int64_t>(GetU(j.data() + 4, 8));
    std::uint32_t count = static_cast<std::uint32_t>(GetU(j.data() + 12, 4));
    FileStream package(packagePath, FileMode::Open, FileAccess::ReadWrite);
    std::size_t at = 16;
    const std::size_t end = j.size() - 4;
    for (std::uint32_t i = 0; i < count; ++i) {
        if (at + 12 > end)
            throw std::runtime_error("FilePackage:Recover Failed!!damaged journal " + path);
        std::int64_t offset = static_cast<std::int64_t>(GetU(j.data() + at, 8));
        std::size_t len = static_cast<std::size_t>(GetU(j.data() + at + 8, 4));
        at += 12;
        if (len > end - at)
            throw std::runtime_error("FilePackage:Recover Failed!!damaged journal " + path);
        package.Seek(offset);
        package.Write(std::span(j).subspan(at, len));
        at += len;
    }
    package.SetLength(oldLength);
    package.Flush();
    package.Close();
    std::filesystem::remove(path);
    return true;
}

} // namespace Zor
