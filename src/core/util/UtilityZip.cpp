// Utility: zip a folder, unzip into a folder (libzip).
#include "core/io/ConfinedFolder.h"
#include "core/io/FileStream.h"
#include "core/util/PathInsideFolder.h"
#include "core/util/Utility.h"

#include <zip.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>

namespace fs = std::filesystem;

namespace Zor {

namespace {

constexpr std::size_t kCopyBufferSize = 2097152;

struct ArchiveCloser {
    void operator()(zip_t* z) const { zip_discard(z); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;

struct EntryCloser {
    void operator()(zip_file_t* f) const { zip_fclose(f); }
};

[[noreturn]] void Fail(std::string_view where, const std::string& path, std::string_view why) {
    throw std::runtime_error(engine::Format("Utility:{0} Failed!!path = {1}, error = {2}", where, path, why));
}

Archive OpenArchive(const std::string& path, int flags, std::string_view where) {
    int error = 0;
    zip_t* z = zip_open(path.c_str(), flags, &error);
    if (!z) {
        zip_error_t ze;
        zip_error_init_with_code(&ze, error);
        std::string why = zip_error_strerror(&ze);
        zip_error_fini(&ze);
        Fail(where, path, why);
    }
    return Archive(z);
}

std::uint64_t LE(const std::uint8_t* p, int bytes) {
    std::uint64_t v = 0;
    for (int i = 0; i < bytes; ++i)
        v |= std::uint64_t(p[i]) << (8 * i);
    return v;
}

// libzip flags only names that are not plain ASCII as UTF-8; every entry of our archives carries
// the flag (general purpose bit 11), so it is set in each central and local header afterwards.
// The flags are not covered by any checksum.
void SetUtf8NameFlags(const std::string& path) {
    constexpr std::uint16_t kUtf8 = 0x800;
    FileStream f(path, FileMode::Open, FileAccess::ReadWrite);
    const std::int64_t length = f.Length();
    auto readAt = [&](std::int64_t at, std::size_t n) {
        std::vector<std::uint8_t> b(n);
        f.Seek(at);
        if (at < 0 || !f.ReadFully(b))
            Fail("ZipFolderTo", path, "cannot read back the archive");
        return b;
    };
    const std::size_t tailSize = static_cast<std::size_t>(std::min<std::int64_t>(length, 65557));
    auto tail = readAt(length - static_cast<std::int64_t>(tailSize), tailSize);
    std::int64_t eocd = -1;
    for (std::size_t i = tailSize >= 22 ? tailSize - 22 : 0; i + 22 <= tailSize; --i) {
        if (LE(&tail[i], 4) == 0x06054b50u) {
            eocd = static_cast<std::int64_t>(i);
            break;
        }
        if (i == 0)
            break;
    }
    if (eocd < 0)
        Fail("ZipFolderTo", path, "no end of central directory");
    std::uint64_t count = LE(&tail[eocd + 10], 2);
    std::uint64_t cdOffset = LE(&tail[eocd + 16], 4);
    if (count == 0xFFFF || cdOffset == 0xFFFFFFFFu) {
        // Zip64: the locator sits just before the end record and names the zip64 end record.
        std::int64_t locator = length - static_cast<std::int64_t>(tailSize) + eocd - 20;
        auto loc = readAt(locator, 20);
        auto rec = readAt(static_cast<std::int64_t>(LE(&loc[8], 8)), 56);
        count = LE(&rec[32], 8);
        cdOffset = LE(&rec[48], 8);
    }
    std::int64_t at = static_cast<std::int64_t>(cdOffset);
    for (std::uint64_t i = 0; i < count; ++i) {
        auto central = readAt(at, 46);
        if (LE(&central[0], 4) != 0x02014b50u)
            Fail("ZipFolderTo", path, "damaged central directory");
        std::size_t nameLen = LE(&central[28], 2), extraLen = LE(&central[30], 2),
                    commentLen = LE(&central[32], 2);
        std::uint64_t local = LE(&central[42], 4);
        if (local == 0xFFFFFFFFu) {
            auto extra = readAt(at + 46 + static_cast<std::int64_t>(nameLen), extraLen);
            for (std::size_t e = 0; e + 4 <= extra.size();) {
                std::size_t id = LE(&extra[e], 2), size = LE(&extra[e + 2], 2);
                if (id == 0x0001 && e + 4 + size <= extra.size()) {
                    std::size_t skip = (LE(&central[24], 4) == 0xFFFFFFFFu ? 8 : 0) +
                                       (LE(&central[20], 4) == 0xFFFFFFFFu ? 8 : 0);
                    if (skip + 8 <= size)
                        local = LE(&extra[e + 4 + skip], 8);
                }
                e += 4 + size;
            }
        }
        std::uint16_t flags = static_cast<std::uint16_t>(LE(&central[8], 2) | kUtf8);
        std::uint8_t bytes[2] = {static_cast<std::uint8_t>(flags), static_cast<std::uint8_t>(flags >> 8)};
        f.Seek(at + 8);
        f.Write(bytes);
        auto localHeader = readAt(static_cast<std::int64_t>(local), 8);
        if (LE(&localHeader[0], 4) != 0x04034b50u)
            Fail("ZipFolderTo", path, "damaged local header");
        flags = static_cast<std::uint16_t>(LE(&localHeader[6], 2) | kUtf8);
        bytes[0] = static_cast<std::uint8_t>(flags);
        bytes[1] = static_cast<std::uint8_t>(flags >> 8);
        f.Seek(static_cast<std::int64_t>(local) + 6);
        f.Write(bytes);
        at += 46 + static_cast<std::int64_t>(nameLen + extraLen + commentLen);
    }
    f.Flush();
}

} // namespace

void Utility::ZipFolderTo(const std::string& srcFolder, const std::string& destZipPath) {
    std::string folder = srcFolder;
    std::replace(folder.begin(), folder.end(), '\\', '/');
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();

    std::vector<std::pair<fs::path, std::string>> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file())
            files.emplace_back(entry.path(), entry.path().lexically_relative(folder).generic_string());
    }
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.second < b.second; });

    MakeSureCanSaveToPath(destZipPath);
    Archive zip = OpenArchive(destZipPath, ZIP_CREATE | ZIP_TRUNCATE, "ZipFolderTo");
    for (const auto& [file, name] : files) {
        zip_source_t* source = zip_source_file(zip.get(), file.c_str(), 0, -1);
        if (!source)
            Fail("ZipFolderTo", file.string(), zip_strerror(zip.get()));
        // Names are stored as UTF-8 and flagged so (general purpose bit 11), ASCII ones included.
        zip_int64_t index =
            zip_file_add(zip.get(), name.c_str(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
        if (index < 0) {
            zip_source_free(source);
            Fail("ZipFolderTo", file.string(), zip_strerror(zip.get()));
        }
    }
    zip_t* raw = zip.release();
    if (zip_close(raw) != 0) {
        std::string why = zip_strerror(raw);
        zip_discard(raw);
        Fail("ZipFolderTo", destZipPath, why);
    }
    SetUtf8NameFlags(destZipPath);
}

void Utility::UnzipToFolder(const std::string& srcZipPath, const std::string& destFolder) {
    Archive zip = OpenArchive(srcZipPath, ZIP_RDONLY | ZIP_CHECKCONS, "UnzipToFolder");
    // Opened at the first file entry: the destination is resolved once per archive.
    std::optional<ConfinedFolder> dest;
    std::vector<std::uint8_t> buffer(kCopyBufferSize);
    zip_int64_t count = zip_get_num_entries(zip.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* rawName = zip_get_name(zip.get(), static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
        if (!rawName)
            Fail("UnzipToFolder", srcZipPath, zip_strerror(zip.get()));
        std::string name = rawName;
        if (name.ends_with('/') || name.ends_with('\\'))
            continue;
        fs::path relative = SafeRelativePath(name); // links on the way: ConfinedFolder refuses them
        if (relative.empty()) {
            engine::Log::Warning("Utility:UnzipToFolder Skip Entry Outside The Folder!!name = {0}", name);
            continue;
        }
        if (!relative.has_filename())
            continue; // "a/." names a folder
        std::unique_ptr<zip_file_t, EntryCloser> entry(
            zip_fopen_index(zip.get(), static_cast<zip_uint64_t>(i), 0));
        if (!entry)
            Fail("UnzipToFolder", srcZipPath + ":" + name, zip_strerror(zip.get()));
        if (!dest)
            dest.emplace(destFolder);
        std::unique_ptr<FileStream> out = dest->ReplaceFile(relative.string());
        if (!out) {
            engine::Log::Warning("Utility:UnzipToFolder Skip Entry Through A Symbolic Link!!name = {0}",
                                 name);
            continue;
        }
        for (;;) {
            zip_int64_t n = zip_fread(entry.get(), buffer.data(), buffer.size());
            if (n < 0)
                Fail("UnzipToFolder", srcZipPath + ":" + name, zip_file_strerror(entry.get()));
            if (n == 0)
                break;
            out->Write(std::span(buffer).first(static_cast<std::size_t>(n)));
        }
    }
}

} // namespace Zor
