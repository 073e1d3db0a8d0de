#include "platform/remotedebug/DataFolder.h"

#include <algorithm>

namespace VemoRemoteDebug {

namespace fs = std::filesystem;

std::optional<fs::path> DataFolder::Resolve(const fs::path& root, std::string path, Lead lead,
                                            Target target) {
    std::replace(path.begin(), path.end(), '\\', '/');
    if (path.find('\0') != std::string::npos || path.find(':') != std::string::npos) {
        return std::nullopt;
    }
    if (lead == Lead::FolderRoot && !path.empty() && path.front() == '/') {
        path.erase(0, 1);
    }
    if (!path.empty() && path.front() == '/') {
        return std::nullopt;
    }
    std::error_code ec;
    const fs::path base = fs::weakly_canonical(root, ec);
    if (ec) {
        return std::nullopt;
    }
    const fs::path full = fs::weakly_canonical((base / path).lexically_normal(), ec);
    if (ec) {
        return std::nullopt;
    }
    const fs::path rel = full.lexically_relative(base);
    if (rel.empty() || *rel.begin() == "..") {
        return std::nullopt;
    }
    if (rel == "." && target == Target::File) {
        return std::nullopt;
    }
    return full;
}

std::string DataFolder::Relative(const fs::path& root, const fs::path& full) {
    std::error_code ec;
    const fs::path base = fs::weakly_canonical(root, ec);
    return full.lexically_relative(base).generic_string();
}

} // namespace VemoRemoteDebug
