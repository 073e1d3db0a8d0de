#pragma once
// Confines the paths that remote console commands name to the data folder.
//
// The path is taken whole: backslashes become "/", then it is joined to the data folder and
// normalised ("." and ".." resolved, symbolic links of existing parts followed), and the
// result must lie inside the data folder. Refused: a path that is absolute (or, where the
// console's notation puts one "/" in front, one more), a drive letter or any ":", a NUL, and
// anything that leads outside the folder. The data folder itself is accepted only for folder
// commands.
#include <filesystem>
#include <optional>
#include <string>

namespace VemoRemoteDebug {

struct DataFolder {
    enum class Lead {
        Absolute,  // a leading "/" makes the path absolute: refused
        FolderRoot // one leading "/" names the data folder (the console's notation)
    };
    enum class Target { File, Folder };

    static std::optional<std::filesystem::path> Resolve(const std::filesystem::path& root, std::string path,
                                                        Lead lead, Target target);
    // "a/b.txt": the path of `full` relative to the data folder with "/" separators.
    static std::string Relative(const std::filesystem::path& root, const std::filesystem::path& full);
};

} // namespace VemoRemoteDebug
