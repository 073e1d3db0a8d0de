#include "core/script/LuaFileUtils.h"

#include "core/util/Utility.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace Zor {

std::unique_ptr<LuaFileUtils>& LuaFileUtils::instance() {
    static std::unique_ptr<LuaFileUtils> s_instance;
    return s_instance;
}

LuaFileUtils& LuaFileUtils::Instance() {
    auto& inst = instance();
    if (!inst)
        inst.reset(new LuaFileUtils());
    return *inst;
}

bool LuaFileUtils::HasInstance() {
    return instance() != nullptr;
}

void LuaFileUtils::Dispose() {
    instance().reset();
}

bool LuaFileUtils::AddSearchPath(const std::string& path, bool front) {
    if (std::find(_searchPaths.begin(), _searchPaths.end(), path) != _searchPaths.end())
        return false;
    if (front)
        _searchPaths.insert(_searchPaths.begin(), path);
    else
        _searchPaths.push_back(path);
    return true;
}

std::optional<std::string> LuaFileUtils::FindFile(const std::string& fileName) const {
    if (fileName.empty())
        return std::string();
    std::string name = fileName;
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (!name.ends_with(".lua"))
        name += ".lua";
    if (std::filesystem::path(name).is_absolute())
        return name;
    for (const std::string& folder : _searchPaths) {
        std::string full = Utility::CombinePath(folder, name);
        if (Utility::FileExists(full))
            return full;
    }
    return std::nullopt;
}

const std::vector<std::uint8_t>* LuaFileUtils::ReadFile(const std::string& fileName, int& readLen) {
    if (readFileCallback)
        return readFileCallback(fileName, readLen);
    readLen = 0;
    auto path = FindFile(fileName);
    if (!path || path->empty() || !Utility::FileExists(*path))
        return nullptr;
    _readBuffer = Utility::FileReadAllBytes(*path);
    readLen = static_cast<int>(_readBuffer.size());
    return &_readBuffer;
}

} // namespace Zor
