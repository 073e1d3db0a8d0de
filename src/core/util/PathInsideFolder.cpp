#include "core/util/PathInsideFolder.h"

#include <algorithm>

namespace fs = std::filesystem;

namespace Zor {

fs::path SafeRelativePath(std::string name) {
    std::replace(name.begin(), name.end(), '\\', '/');
    if (name.empty() || name.front() == '/' || (name.size() >= 2 && name[1] == ':'))
        return {};
    fs::path relative = fs::path(name).lexically_normal();
    if (relative.empty() || relative.is_absolute() || *relative.begin() == ".." || *relative.begin() == ".")
        return {};
    return relative;
}

fs::path PathInsideFolder(const fs::path& root, std::string name) {
    const fs::path relative = SafeRelativePath(std::move(name));
    if (relative.empty())
        return {};
    fs::path target = (root / relative).lexically_normal();
    std::error_code ec;
    fs::path realRoot = fs::weakly_canonical(root, ec);
    if (ec)
        return {};
    fs::path realParent = fs::weakly_canonical(target.parent_path(), ec);
    if (ec)
        return {};
    auto rel = realParent.lexically_relative(realRoot);
    if (rel.empty() || *rel.begin() == "..")
        return {};
    return target;
}

} // namespace Zor
