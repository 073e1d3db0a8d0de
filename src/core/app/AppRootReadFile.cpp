// AppRoot's script read hook: disk first (the resolver's search folders), then the script package.
#include "core/app/AppRoot.h"

#include "core/io/FileStream.h"
#include "core/package/FilePackageManager.h"
#include "core/script/LuaFileUtils.h"
#include "core/util/Utility.h"
#include "engine/core/Format.h"

#include <stdexcept>

namespace Zor {

std::vector<std::uint8_t>& AppRoot::_luaFileReadBuffer() {
    static std::vector<std::uint8_t> buffer(kInitialReadBufferSize);
    return buffer;
}

namespace {

void GrowTo(std::vector<std::uint8_t>& buffer, std::size_t length) {
    if (length > buffer.size())
        buffer = std::vector<std::uint8_t>(length);
}

} // namespace

const std::vector<std::uint8_t>* AppRoot::ReadFile(const std::string& relativePath, int& readLen) {
    return ReadScriptFile(_runtimeLuaFolderNameInPak, relativePath, readLen);
}

const std::vector<std::uint8_t>* AppRoot::ReadScriptFile(std::string_view luaFolderNameInPak,
                                                         const std::string& relativePath, int& readLen) {
    readLen = 0;
    std::vector<std::uint8_t>& buffer = _luaFileReadBuffer();
    auto onDisk = LuaFileUtils::Instance().FindFile(relativePath);
    if (onDisk && !onDisk->empty() && Utility::FileExists(*onDisk)) {
        FileStream file(*onDisk, FileMode::Open, FileAccess::Read);
        auto length = static_cast<std::size_t>(file.Length());
        GrowTo(buffer, length);
        // A script cut short would run as other code: the whole file or an error.
        if (!file.ReadFully(std::span(buffer).first(length)))
            throw std::runtime_error(
                engine::Format("AppRoot:ReadFile Short Read!!path = {0}, length = {1}", *onDisk, length));
        readLen = static_cast<int>(length);
        return &buffer;
    }

    std::string packagePath = relativePath;
    if (!packagePath.ends_with(".lua"))
        packagePath += ".lua";
    packagePath = std::string(luaFolderNameInPak) + "/" + packagePath;
    FilePackageManager& packages = FilePackageManager::Instance();
    std::uint64_t id = packages.IdOfPath(packagePath);
    readLen = packages.GetFileLen(id);
    if (readLen < 1) {
        readLen = 0;
        return nullptr;
    }
    GrowTo(buffer, static_cast<std::size_t>(readLen));
    readLen = packages.ReadFile(id, buffer);
    return &buffer;
}

} // namespace Zor
