#include "core/package/FilePackageUtil.h"

#include "core/package/FilePackage.h"
#include "core/util/Utility.h"

namespace Zor {

void FilePackageUtil::PackSingleFile(FilePackage& package, const std::string& filePath,
                                     const std::string& fileRoot) {
    if (!Utility::FileExists(filePath))
        return;
    std::uint64_t id = Utility::FullPathToHash(filePath, fileRoot);
    std::vector<std::uint8_t> bytes = Utility::FileReadAllBytes(filePath);
    package.UpdateFile(id, Utility::GetCRC32(bytes), bytes);
}

} // namespace Zor
