#pragma once
// A file opened with the engine's file modes and access rights (the numbers scripts pass).
// Every failure throws std::filesystem::filesystem_error naming the path.
#include "core/io/Stream.h"

#include <string>

namespace Zor {

enum class FileMode : int { CreateNew = 1, Create = 2, Open = 3, OpenOrCreate = 4, Truncate = 5, Append = 6 };
enum class FileAccess : int { Read = 1, Write = 2, ReadWrite = 3 };

class FileStream final : public Stream {
public:
    FileStream(const std::string& path, FileMode mode, FileAccess access);
    // Takes over a descriptor the caller opened (and closes it); `path` names it in errors.
    FileStream(int fd, std::string path, FileAccess access);
    ~FileStream() override;
    FileStream(const FileStream&) = delete;
    FileStream& operator=(const FileStream&) = delete;

    std::size_t Read(std::span<std::uint8_t> data) override;
    void Write(std::span<const std::uint8_t> data) override;
    void Seek(std::int64_t position) override;
    std::int64_t Position() const override;
    std::int64_t Length() const override;
    // Pushes the written bytes to the storage device (fsync), not only to the system.
    void Flush() override;
    void SetLength(std::int64_t length);
    void Close();

    bool CanRead() const { return _access != FileAccess::Write; }
    bool CanWrite() const { return _access != FileAccess::Read; }
    const std::string& path() const { return _path; }

private:
    [[noreturn]] void Fail(const char* what) const;

    std::string _path;
    FileAccess _access;
    int _fd = -1;
};

} // namespace Zor
