#include "core/io/FileStream.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace Zor {

namespace {

int OpenFlags(FileMode mode, FileAccess access) {
    int flags = O_CLOEXEC;
    switch (access) {
    case FileAccess::Read:
        flags |= O_RDONLY;
        break;
    case FileAccess::Write:
        flags |= O_WRONLY;
        break;
    case FileAccess::ReadWrite:
        flags |= O_RDWR;
        break;
    }
    switch (mode) {
    case FileMode::CreateNew:
        flags |= O_CREAT | O_EXCL;
        break;
    case FileMode::Create:
        flags |= O_CREAT | O_TRUNC;
        break;
    case FileMode::Open:
        break;
    case FileMode::OpenOrCreate:
        flags |= O_CREAT;
        break;
    case FileMode::Truncate:
        flags |= O_TRUNC;
        break;
    case FileMode::Append:
        flags |= O_CREAT;
        break;
    }
    return flags;
}

} // namespace

FileStream::FileStream(const std::string& path, FileMode mode, FileAccess access)
    : _path(path), _access(access) {
    if (access == FileAccess::Read && mode != FileMode::Open && mode != FileMode::OpenOrCreate) {
        errno = EINVAL;
        Fail("FileStream:Open");
    }
    do {
        _fd = ::open(path.c_str(), OpenFlags(mode, access), 0644);
    } while (_fd < 0 && errno == EINTR);
    if (_fd < 0)
        Fail("FileStream:Open");
    struct stat st {};
    if (::fstat(_fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(_fd);
        _fd = -1;
        errno = EISDIR;
        Fail("FileStream:Open");
    }
    if (mode == FileMode::Append)
        Seek(Length());
}

FileStream::FileStream(int fd, std::string path, FileAccess access)
    : _path(std::move(path)), _access(access), _fd(fd) {}

FileStream::~FileStream() {
    if (_fd >= 0)
        ::close(_fd);
}

void FileStream::Fail(const char* what) const {
    throw std::filesystem::filesystem_error(what, _path, std::error_code(errno, std::generic_category()));
}

std::size_t FileStream::Read(std::span<std::uint8_t> data) {
    if (_fd < 0) {
        errno = EBADF;
        Fail("FileStream:Read");
    }
    for (;;) {
        ssize_t n = ::read(_fd, data.data(), data.size());
        if (n >= 0)
            return static_cast<std::size_t>(n);
        if (errno != EINTR)
            Fail("FileStream:Read");
    }
}

void FileStream::Write(std::span<const std::uint8_t> data) {
    if (_fd < 0) {
        errno = EBADF;
        Fail("FileStream:Write");
    }
    while (!data.empty()) {
        ssize_t n = ::write(_fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            Fail("FileStream:Write");
        }
        data = data.subspan(static_cast<std::size_t>(n));
    }
}

void FileStream::Seek(std::int64_t position) {
    if (_fd < 0 || ::lseek(_fd, position, SEEK_SET) < 0)
        Fail("FileStream:Seek");
}

std::int64_t FileStream::Position() const {
    off_t p = _fd < 0 ? -1 : ::lseek(_fd, 0, SEEK_CUR);
    if (p < 0)
        Fail("FileStream:Position");
    return p;
}

std::int64_t FileStream::Length() const {
    struct stat st {};
    if (_fd < 0 || ::fstat(_fd, &st) != 0)
        Fail("FileStream:Length");
    return st.st_size;
}

void FileStream::Flush() {
    if (_fd >= 0 && CanWrite() && ::fsync(_fd) != 0 && errno != EINVAL)
        Fail("FileStream:Flush");
}

void FileStream::SetLength(std::int64_t length) {
    if (_fd < 0 || ::ftruncate(_fd, length) != 0)
        Fail("FileStream:SetLength");
}

void FileStream::Close() {
    if (_fd >= 0) {
        ::close(_fd);
        _fd = -1;
    }
}

} // namespace Zor
