#include "core/package/FilePackageManager.h"

#include "core/util/Utility.h"

namespace Zor {

std::unique_ptr<FilePackageManager>& FilePackageManager::s_instance() {
    static std::unique_ptr<FilePackageManager> instance;
    return instance;
}

FilePackageManager& FilePackageManager::Instance() {
    auto& instance = s_instance();
    if (!instance)
        instance.reset(new FilePackageManager());
    return *instance;
}

void FilePackageManager::ResetForTests() {
    s_instance().reset();
}

FilePackage& FilePackageManager::AddPackage(const std::string& path, FileAccess access) {
    _packageList.push_back(std::make_unique<FilePackage>(path, access));
    return *_packageList.back();
}

bool FilePackageManager::FindFile(std::uint64_t id, FilePackage*& package, const PackageFileIndex*& index) {
    for (auto& p : _packageList) {
        if (const PackageFileIndex* found = p->FindFileIndex(id)) {
            package = p.get();
            index = found;
            return true;
        }
    }
    package = nullptr;
    index = nullptr;
    return false;
}

std::optional<std::vector<std::uint8_t>> FilePackageManager::ReadFile(std::uint64_t id) {
    FilePackage* package;
    const PackageFileIndex* index;
    if (!FindFile(id, package, index))
        return std::nullopt;
    return package->ReadFile(index);
}

int FilePackageManager::GetFileLen(std::uint64_t id) {
    FilePackage* package;
    const PackageFileIndex* index;
    return FindFile(id, package, index) ? index->dataLen : 0;
}

int FilePackageManager::ReadFile(std::uint64_t id, std::span<std::uint8_t> readBuffer) {
    FilePackage* package;
    const PackageFileIndex* index;
    if (!FindFile(id, package, index))
        return 0;
    return package->ReadFile(index, readBuffer);
}

std::uint64_t FilePackageManager::IdOfPath(std::string_view relativePath) {
    FilePackage* package;
    const PackageFileIndex* index;
    const std::uint64_t id = Utility::RelativePathToHash(relativePath);
    if (FindFile(id, package, index))
        return id;
    const std::uint64_t older = Utility::RelativePathToHashAsciiLowered(relativePath);
    return older != id && FindFile(older, package, index) ? older : id;
}

void FilePackageManager::Destroy() {
    for (auto& p : _packageList)
        p->Close();
    _packageList.clear();
}

} // namespace Zor
