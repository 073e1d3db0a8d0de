#include "resources/ConfinedFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

namespace Zor {

namespace {

std::vector<std::string_view> Segments(std::string_view path) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find_first_of("/\\", start);
        if (end == std::string_view::npos) {
            end = path.size();
        }
        std::string_view segment = path.substr(start, end - start);
        if (!segment.empty() && segment != ".") {
            out.push_back(segment);
        }
        start = end + 1;
    }
    return out;
}

} // namespace

ConfinedFile::~ConfinedFile() {
    if (folder_ >= 0) {
        ::close(folder_);
    }
}

bool ConfinedFile::Open(const std::string& folder, std::string_view relativePath, std::string* error) {
    auto fail = [&](const std::string& what) {
        const int why = errno;
        if (error) {
            *error = what + ": " + std::strerror(why);
        }
        errno = why;
        return false;
    };
    const std::vector<std::string_view> segments = Segments(relativePath);
    if (segments.empty()) {
        errno = EINVAL;
        return fail("no file name");
    }
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    folder_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder_ < 0) {
        return fail(folder);
    }
    std::string reached;
    for (std::size_t i = 0; i + 1 < segments.size(); ++i) {
        const std::string name(segments[i]);
        reached += reached.empty() ? name : "/" + name;
        if (::mkdirat(folder_, name.c_str(), 0755) != 0 && errno != EEXIST) {
            return fail(reached);
        }
        const int next = ::openat(folder_, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (next < 0) {
            struct stat st;
            if (::fstatat(folder_, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st.st_mode)) {
                errno = ELOOP; // whatever open said, it is a link
            }
            return fail(reached);
        }
        ::close(folder_);
        folder_ = next;
    }
    name_ = std::string(segments.back());
    return true;
}

std::FILE* ConfinedFile::Create(std::string_view suffix) {
    const std::string name = name_ + std::string(suffix);
    const int fd =
        ::openat(folder_, name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        return nullptr;
    }
    std::FILE* file = ::fdopen(fd, "wb");
    if (!file) {
        ::close(fd);
    }
    return file;
}

bool ConfinedFile::ReplaceWith(std::string_view suffix) {
    const std::string from = name_ + std::string(suffix);
    return ::renameat(folder_, from.c_str(), folder_, name_.c_str()) == 0;
}

void ConfinedFile::Remove(std::string_view suffix) {
    const std::string name = name_ + std::string(suffix);
    ::unlinkat(folder_, name.c_str(), 0);
}

} // namespace Zor
