// Utility: file reads that fall back to the open script packages.
#include "core/package/FilePackageManager.h"
#include "core/util/Utility.h"

namespace Zor {

std::optional<std::vector<std::uint8_t>> Utility::ReadAllBytesVF(std::string_view relativePath) {
    std::string local = CombinePath(GetRuntimePersistentDataPath(), relativePath);
    if (FileExists(local))
        return FileReadAllBytes(local);
    FilePackageManager& packages = FilePackageManager::Instance();
    return packages.ReadFile(packages.IdOfPath(relativePath));
}

LuaByteBuffer Utility::ReadAllBytesToLuaVF(std::string_view relativePath) {
    auto bytes = ReadAllBytesVF(relativePath);
    return bytes ? LuaByteBuffer(std::move(*bytes)) : LuaByteBuffer();
}

} // namespace Zor
