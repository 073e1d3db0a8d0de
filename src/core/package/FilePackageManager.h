#pragma once
// The open script packages, in the order they were added; lookups by id take the first package
// that holds the id.
#include "core/package/FilePackage.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace Zor {

class FilePackageManager {
public:
    static FilePackageManager& Instance();

    // Opens a package and appends it (the same path may be added twice). Throws what opening throws.
    FilePackage& AddPackage(const std::string& path, FileAccess access);
    bool FindFile(std::uint64_t id, FilePackage*& package, const PackageFileIndex*& index);
    std::optional<std::vector<std::uint8_t>> ReadFile(std::uint64_t id);
    int GetFileLen(std::uint64_t id);
    int ReadFile(std::uint64_t id, std::span<std::uint8_t> readBuffer);
    // The id under which the packages hold a relative path: its path hash
    // (Utility::RelativePathToHash), or else the id that packages built while the hash lower-cased
    // ASCII letters only gave it (Utility::RelativePathToHashAsciiLowered); the path hash when no
    // package holds either.
    std::uint64_t IdOfPath(std::string_view relativePath);
    // Closes every package in list order and empties the list.
    void Destroy();

    std::size_t packageCount() const { return _packageList.size(); }

    // Destroys the single instance (tests).
    static void ResetForTests();

private:
    FilePackageManager() = default;
    static std::unique_ptr<FilePackageManager>& s_instance();
    std::vector<std::unique_ptr<FilePackage>> _packageList;
};

} // namespace Zor
