// Utility: zip a folder, unzip into a folder (libzip).
#include "core/io/FileStream.h"
#include "core/util/Utility.h"

#include <zip.h>

#include <algorithm>
#include <filesystem>
#include <memory>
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

// The entry's target under `root`, or empty when the name is rooted or climbs out of it.
fs::path SafeTarget(const fs::path& root, std::string name) {
    std::replace(name.begin(), name.end(), '\\', '/');
    if (name.empty() || name.front() == '/' || (name.size() >= 2 && name[1] == ':'))
        return {};
    fs::path relative = fs::path(name).lexically_normal();
    if (relative.empty() || relative.is_absolute() || *relative.begin() == "..")
        return {};
    fs::path target = (root / relative).lexically_normal();
    // A folder inside the destination may be a link to elsewhere: compare real locations.
    fs::path realRoot = fs::weakly_canonical(root);
    fs::path realParent = fs::weakly_canonical(target.parent_path());
    auto rel = realParent.lexically_relative(realRoot);
    if (rel.empty() || *rel.begin() == "..")
        return {};
    return target;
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
        zip_int64_t index = zip_file_add(zip.get(), name.c_str(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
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
}

void Utility::UnzipToFolder(const std::string& srcZipPath, const std::string& destFolder) {
    Archive zip = OpenArchive(srcZipPath, ZIP_RDONLY | ZIP_CHECKCONS, "UnzipToFolder");
    fs::path root = fs::path(destFolder).lexically_normal();
    std::vector<std::uint8_t> buffer(kCopyBufferSize);
    zip_int64_t count = zip_get_num_entries(zip.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* rawName = zip_get_name(zip.get(), static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
        if (!rawName)
            Fail("UnzipToFolder", srcZipPath, zip_strerror(zip.get()));
        std::string name = rawName;
        if (name.ends_with('/') || name.ends_with('\\'))
            continue;
        fs::path target = SafeTarget(root, name);
        if (target.empty()) {
            engine::Log::Warning("Utility:UnzipToFolder Skip Entry Outside The Folder!!name = {0}", name);
            continue;
        }
        std::unique_ptr<zip_file_t, EntryCloser> entry(zip_fopen_index(zip.get(), static_cast<zip_uint64_t>(i), 0));
        if (!entry)
            Fail("UnzipToFolder", srcZipPath + ":" + name, zip_strerror(zip.get()));
        MakeSureCanSaveToPath(target.string());
        FileStream out(target.string(), FileMode::Create, FileAccess::Write);
        for (;;) {
            zip_int64_t n = zip_fread(entry.get(), buffer.data(), buffer.size());
            if (n < 0)
                Fail("UnzipToFolder", srcZipPath + ":" + name, zip_file_strerror(entry.get()));
            if (n == 0)
                break;
            out.Write(std::span(buffer).first(static_cast<std::size_t>(n)));
        }
    }
}

} // namespace Zor
