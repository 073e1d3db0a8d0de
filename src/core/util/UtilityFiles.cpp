// Utility: file and folder operations.
#include "core/io/FileStream.h"
#include "core/util/Utility.h"

#include <algorithm>
#include <filesystem>
#include <random>

namespace fs = std::filesystem;

namespace Zor {

namespace {

void EnsureParentFolder(const std::string& filePath) {
    fs::path parent = fs::path(filePath).parent_path();
    if (!parent.empty() && !fs::exists(parent))
        fs::create_directories(parent);
}

std::span<const std::uint8_t> Bytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// The files under `srcDir` matching the pattern, with their paths relative to it ("/"-separated),
// in name order so that every copy and archive comes out the same.
std::vector<std::pair<fs::path, std::string>> FilesUnder(const std::string& srcDir,
                                                         std::string_view pattern) {
    std::vector<std::pair<fs::path, std::string>> files;
    fs::path root(srcDir);
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file())
            continue;
        if (!Utility::MatchesSearchPattern(entry.path().filename().string(), pattern))
            continue;
        files.emplace_back(entry.path(), entry.path().lexically_relative(root).generic_string());
    }
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    return files;
}

} // namespace

void Utility::MakeSureCanSaveToPath(const std::string& filePath) {
    if (FileExists(filePath)) {
        fs::remove(filePath);
        std::string meta = filePath + ".meta";
        if (FileExists(meta))
            fs::remove(meta);
        return;
    }
    EnsureParentFolder(filePath);
}

void Utility::MakeSureCanSaveToPathEx(const std::string& filePath) {
    MakeSureCanSaveToPath(filePath);
}

void Utility::ForceCopyFile(const std::string& srcFile, const std::string& destFile) {
    if (!FileExists(srcFile))
        throw fs::filesystem_error("Utility:ForceCopyFile", srcFile,
                                   std::make_error_code(std::errc::no_such_file_or_directory));
    MakeSureCanSaveToPath(destFile);
    fs::copy_file(srcFile, destFile, fs::copy_options::overwrite_existing);
}

void Utility::ForceWriteAllBytes(const std::string& destFile, std::span<const std::uint8_t> bytes) {
    MakeSureCanSaveToPath(destFile);
    WriteFileReplacing(destFile, bytes);
}

void Utility::WriteAllText(const std::string& path, std::string_view text) {
    if (FileExists(path))
        fs::remove(path);
    EnsureParentFolder(path);
    WriteFileReplacing(path, text);
}

std::string Utility::ReadAllText(const std::string& path) {
    if (!FileExists(path))
        return "";
    auto bytes = FileReadAllBytes(path);
    std::string text(bytes.begin(), bytes.end());
    if (text.starts_with("\xEF\xBB\xBF"))
        text.erase(0, 3);
    return text;
}

void Utility::CopyDirectory(const std::string& srcDir, const std::string& destDir,
                            std::string_view searchPartern) {
    for (const auto& [file, relative] : FilesUnder(srcDir, searchPartern))
        ForceCopyFile(file.string(), CombinePath(destDir, relative));
}

void Utility::MoveDirectory(const std::string& srcDir, const std::string& dstDir,
                            std::string_view searchPartern) {
    for (const auto& [file, relative] : FilesUnder(srcDir, searchPartern)) {
        ForceCopyFile(file.string(), CombinePath(dstDir, relative));
        fs::remove(file);
    }
}

void Utility::SetNoBackupFlag(const std::string&) {}

bool Utility::FileExists(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::is_regular_file(path, ec);
}

void Utility::FileDelete(const std::string& path) {
    if (DirectoryExists(path))
        throw fs::filesystem_error("Utility:FileDelete", path,
                                   std::make_error_code(std::errc::is_a_directory));
    fs::remove(path);
}

std::vector<std::string> Utility::FileReadAllLines(const std::string& path) {
    auto bytes = FileReadAllBytes(path);
    std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    std::vector<std::string> lines;
    while (!text.empty()) {
        std::size_t end = text.find_first_of("\r\n");
        lines.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end +
                           (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1));
    }
    return lines;
}

std::vector<std::uint8_t> Utility::FileReadAllBytes(const std::string& path) {
    FileStream in(path, FileMode::Open, FileAccess::Read);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(in.Length()));
    std::size_t done = 0;
    while (done < bytes.size()) {
        std::size_t n = in.Read(std::span(bytes).subspan(done));
        if (n == 0)
            break;
        done += n;
    }
    bytes.resize(done);
    return bytes;
}

void Utility::FileWriteAllText(const std::string& path, std::string_view text) {
    WriteFileReplacing(path, text);
}

void Utility::FileWriteAllBytes(const std::string& path, std::span<const std::uint8_t> bytes) {
    WriteFileReplacing(path, bytes);
}

bool Utility::DirectoryExists(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::is_directory(path, ec);
}

void Utility::DirectoryDelete(const std::string& path, bool recursive) {
    if (!DirectoryExists(path))
        throw fs::filesystem_error("Utility:DirectoryDelete", path,
                                   std::make_error_code(std::errc::no_such_file_or_directory));
    if (recursive)
        fs::remove_all(path);
    else
        fs::remove(path);
}

void Utility::CreateDirectory(const std::string& path) {
    fs::create_directories(path);
}

std::unique_ptr<FileStream> Utility::NewFileStream(const std::string& path, FileMode mode,
                                                   FileAccess access) {
    return std::make_unique<FileStream>(path, mode, access);
}

void Utility::CopyStream(Stream& inStream, Stream& outStrem) {
    std::vector<std::uint8_t> buffer(262144);
    for (;;) {
        std::size_t n = inStream.Read(buffer);
        if (n == 0)
            break;
        outStrem.Write(std::span(buffer).first(n));
    }
}

void Utility::WriteFileReplacing(const std::string& path, std::span<const std::uint8_t> bytes) {
    static thread_local std::mt19937 rng{std::random_device{}()};
    std::string temp = path + ".tmp" + std::to_string(rng() % 1000000);
    try {
        FileStream out(temp, FileMode::CreateNew, FileAccess::Write);
        out.Write(bytes);
        out.Flush();
        out.Close();
        fs::rename(temp, path);
    } catch (...) {
        std::error_code ec;
        fs::remove(temp, ec);
        throw;
    }
}

void Utility::WriteFileReplacing(const std::string& path, std::string_view text) {
    WriteFileReplacing(path, Bytes(text));
}

bool Utility::MatchesSearchPattern(std::string_view name, std::string_view pattern) {
    if (pattern.empty() || pattern == "*" || pattern == "*.*")
        return true;
    // Iterative wildcard match with one back-tracking point per "*".
    std::size_t n = 0, p = 0, star = std::string_view::npos, mark = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            mark = n;
        } else if (star != std::string_view::npos) {
            p = star + 1;
            n = ++mark;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

} // namespace Zor
