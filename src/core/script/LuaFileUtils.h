#pragma once
// The script file resolver: the ordered folders searched for script files and the host read hook
// through which every script read goes.
//
// Main thread only. The resolver is not reentrant: the array a read returns is valid until the
// next read.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Zor {

class LuaFileUtils {
public:
    // Returns an array holding the file's bytes in its first `readLen` elements (the array may be
    // longer), or null when the file does not exist.
    using ReadFileCallback =
        std::function<const std::vector<std::uint8_t>*(const std::string& relativePath, int& readLen)>;

    // Created on first use: no search folders, no hook.
    static LuaFileUtils& Instance();
    static bool HasInstance();

    // False when the folder is listed already (exact match); otherwise inserted at the front or
    // appended.
    bool AddSearchPath(const std::string& path, bool front);
    // "" for an empty name. The name is lower-cased and given ".lua" unless it ends so; a rooted
    // name is returned as it then is, otherwise the first search folder holding it decides.
    // Nothing when no folder holds it.
    std::optional<std::string> FindFile(const std::string& fileName) const;
    // With a hook: the hook's answer. Without: the whole file FindFile names, or null with 0.
    const std::vector<std::uint8_t>* ReadFile(const std::string& fileName, int& readLen);

    // Drops the instance (its folders and hook go with it). Nothing when there is none.
    static void Dispose();

    const std::vector<std::string>& searchPaths() const { return _searchPaths; }

    ReadFileCallback readFileCallback;

private:
    LuaFileUtils() = default;
    static std::unique_ptr<LuaFileUtils>& instance();

    std::vector<std::string> _searchPaths;
    std::vector<std::uint8_t> _readBuffer; // reads without a hook
};

} // namespace Zor
