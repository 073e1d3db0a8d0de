#pragma once
#include <string>

namespace Zor {

class FilePackage;

class FilePackageUtil {
public:
    // Stores the file under the hash of its path relative to fileRoot; a missing file is ignored.
    static void PackSingleFile(FilePackage& package, const std::string& filePath,
                               const std::string& fileRoot);
};

} // namespace Zor
