#include "launcher/UnzipRequest.h"

#include "core/io/ConfinedFolder.h"
#include "core/io/FileStream.h"
#include "core/util/PathInsideFolder.h"
#include "engine/core/Log.h"
#include "launcher/ZipFileSource.h"

#include <sys/stat.h>
#include <zip.h>

#include <filesystem>
#include <memory>
#include <span>
#include <stdexcept>
#include <vector>

namespace fs = std::filesystem;

namespace Zor {

namespace {

struct ArchiveCloser {
    void operator()(zip_t* z) const { zip_discard(z); }
};
struct EntryCloser {
    void operator()(zip_file_t* f) const { zip_fclose(f); }
};

enum class EntryKind { File, Directory, Special };

EntryKind KindOf(zip_t* zip, zip_uint64_t index, const std::string& name) {
    if (name.ends_with('/') || name.ends_with('\\'))
        return EntryKind::Directory;
    zip_uint8_t opsys = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(zip, index, 0, &opsys, &attributes) != 0 || opsys != ZIP_OPSYS_UNIX)
        return EntryKind::File;
    const unsigned type = (attributes >> 16) & S_IFMT;
    if (type == S_IFDIR)
        return EntryKind::Directory;
    return type == 0 || type == S_IFREG ? EntryKind::File : EntryKind::Special;
}

// Fills the buffer from the entry; fewer bytes only at its end.
std::size_t ReadChunk(zip_file_t* entry, std::vector<std::uint8_t>& buffer, const std::string& name) {
    std::size_t filled = 0;
    while (filled < buffer.size()) {
        zip_int64_t n = zip_fread(entry, buffer.data() + filled, buffer.size() - filled);
        if (n < 0)
            throw std::runtime_error("damaged entry " + name + ": " + zip_file_strerror(entry));
        if (n == 0)
            break;
        filled += static_cast<std::size_t>(n);
    }
    return filled;
}

} // namespace

UnzipRequest::UnzipRequest(std::string zipPath, std::string destDir)
    : _zipPath(std::move(zipPath)), _destDir(std::move(destDir)) {}

UnzipRequest::~UnzipRequest() {
    if (_unzipThread.joinable()) {
        setStopped(true);
        _unzipThread.join();
    }
}

void UnzipRequest::Start() {
    if (_unzipThread.joinable() || isDone())
        return;
    _progress.store(0, std::memory_order_relaxed);
    _isDone.store(false, std::memory_order_relaxed);
    _unzipThread = std::thread([this] { Run(); });
}

void UnzipRequest::Run() {
    try {
        Extract();
    } catch (const std::exception& e) {
        _error.store(true, std::memory_order_relaxed);
        engine::Log::Info("UnzipRequest:Unzip Failed!!zip = {0}, dest = {1}, error = {2}", _zipPath, _destDir,
                          e.what());
    }
    _progress.store(1, std::memory_order_relaxed);
    _isDone.store(true, std::memory_order_release);
}

void UnzipRequest::Extract() {
    ZipFileSource file(_zipPath);
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = file.CreateSource(&error);
    zip_t* opened = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    if (!opened) {
        std::string why = zip_error_strerror(&error);
        zip_error_fini(&error);
        if (source)
            zip_source_free(source);
        throw std::runtime_error("cannot read the archive: " + why);
    }
    zip_error_fini(&error);
    std::unique_ptr<zip_t, ArchiveCloser> zip(opened);

    const fs::path root = fs::path(_destDir).lexically_normal();
    // Every file is written through the folder opened once, never through a link below it.
    ConfinedFolder folder(root.string());
    std::vector<std::uint8_t> buffer(kBufferSize);
    const zip_int64_t count = zip_get_num_entries(zip.get(), 0);
    for (zip_int64_t i = 0; i < count && !stopped(); ++i) {
        const auto index = static_cast<zip_uint64_t>(i);
        const char* rawName = zip_get_name(zip.get(), index, ZIP_FL_ENC_GUESS);
        if (!rawName)
            throw std::runtime_error(std::string("damaged entry: ") + zip_strerror(zip.get()));
        const std::string name = rawName;
        const EntryKind kind = KindOf(zip.get(), index, name);
        if (kind == EntryKind::Directory)
            continue;
        if (kind == EntryKind::Special)
            throw std::runtime_error("refused entry " + name + ": not a plain file");
        const fs::path target = PathInsideFolder(root, name);
        if (target.empty())
            throw std::runtime_error("refused entry " + name + ": outside the folder");

        std::unique_ptr<zip_file_t, EntryCloser> entry(zip_fopen_index(zip.get(), index, 0));
        if (!entry)
            throw std::runtime_error("damaged entry " + name + ": " + zip_strerror(zip.get()));
        const std::unique_ptr<FileStream> out = folder.ReplaceFile(SafeRelativePath(name).generic_string());
        if (!out)
            throw std::runtime_error("refused entry " + name + ": a symbolic link stands on its way");
        while (!stopped()) {
            const std::size_t n = ReadChunk(entry.get(), buffer, name);
            if (n == 0)
                break;
            out->Write(std::span(buffer).first(n));
            const std::int64_t written =
                _unzippedSize.fetch_add(static_cast<std::int64_t>(n), std::memory_order_relaxed) +
                static_cast<std::int64_t>(n);
            const std::int64_t position = file.position();
            _progress.store(
                file.length() > 0 ? static_cast<float>(position) / static_cast<float>(file.length()) : 1.0f,
                std::memory_order_relaxed);
            engine::Log::Info("UnzipRequest:unzippedSize = {0},  fs len = {1}, file = {2}, position = {3}",
                              written, file.length(), name, position);
        }
    }
}

} // namespace Zor
