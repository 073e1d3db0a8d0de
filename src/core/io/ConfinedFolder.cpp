#include "core/io/ConfinedFolder.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace Zor {

namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(const char* what, const std::string& path) {
    throw fs::filesystem_error(what, path, std::error_code(errno, std::generic_category()));
}

// Closes the descriptor it holds.
class Descriptor {
public:
    explicit Descriptor(int fd) : _fd(fd) {}
    ~Descriptor() {
        if (_fd >= 0)
            ::close(_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    void Reset(int fd) {
        if (_fd >= 0)
            ::close(_fd);
        _fd = fd;
    }
    int get() const { return _fd; }

private:
    int _fd;
};

bool IsLink(int dir, const std::string& name) {
    struct stat st {};
    return ::fstatat(dir, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st.st_mode);
}

int OpenFolder(int dir, const std::string& name) {
    int fd;
    do {
        fd = ::openat(dir, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

} // namespace

ConfinedFolder::ConfinedFolder(const std::string& path) : _path(path) {
    fs::create_directories(path);
    do {
        _fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    } while (_fd < 0 && errno == EINTR);
    if (_fd < 0)
        Fail("ConfinedFolder:Open", path);
}

ConfinedFolder::~ConfinedFolder() {
    if (_fd >= 0)
        ::close(_fd);
}

std::unique_ptr<FileStream> ConfinedFolder::ReplaceFile(const std::string& relative) {
    std::vector<std::string> parts;
    for (const auto& part : fs::path(relative))
        parts.push_back(part.string());
    const std::string where = (fs::path(_path) / relative).string();
    if (parts.empty() || parts.back().empty() || parts.front() == "/")
        Fail("ConfinedFolder:ReplaceFile", where);
    const std::string name = parts.back();
    parts.pop_back();

    Descriptor dir(::dup(_fd));
    if (dir.get() < 0)
        Fail("ConfinedFolder:ReplaceFile", where);
    for (const std::string& folder : parts) {
        int next = OpenFolder(dir.get(), folder);
        if (next < 0 && errno == ENOENT) {
            if (::mkdirat(dir.get(), folder.c_str(), 0755) != 0 && errno != EEXIST)
                Fail("ConfinedFolder:CreateFolder", where);
            next = OpenFolder(dir.get(), folder);
        }
        if (next < 0) {
            if (IsLink(dir.get(), folder))
                return nullptr;
            Fail("ConfinedFolder:OpenFolder", where);
        }
        dir.Reset(next);
    }

    struct stat st {};
    if (::fstatat(dir.get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
        if (S_ISLNK(st.st_mode))
            return nullptr;
        if (S_ISREG(st.st_mode)) {
            if (::unlinkat(dir.get(), name.c_str(), 0) != 0)
                Fail("ConfinedFolder:Delete", where);
            const std::string meta = name + ".meta";
            struct stat metaSt {};
            if (::fstatat(dir.get(), meta.c_str(), &metaSt, AT_SYMLINK_NOFOLLOW) == 0 &&
                !S_ISDIR(metaSt.st_mode) && ::unlinkat(dir.get(), meta.c_str(), 0) != 0)
                Fail("ConfinedFolder:Delete", where + ".meta");
        }
    }
    // O_EXCL: whatever appeared at the path since the check (a link included) makes this fail.
    int fd;
    do {
        fd = ::openat(dir.get(), name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        if (IsLink(dir.get(), name))
            return nullptr;
        Fail("ConfinedFolder:Create", where);
    }
    return std::make_unique<FileStream>(fd, where, FileAccess::Write);
}

} // namespace Zor
