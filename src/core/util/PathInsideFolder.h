#pragma once
// Names from outside (zip entries, downloaded file lists) joined to a local folder.
#include <filesystem>
#include <string>

namespace Zor {

// `name` as a normalised relative path ("a/b.txt"), or an empty path when it cannot name a place
// under a folder: empty, rooted or with a drive letter, "." alone, or with ".." segments that climb
// out ("\" counts as "/").
std::filesystem::path SafeRelativePath(std::string name);

// The path of `name` under `root`, or an empty path when the name cannot be written there: empty,
// rooted or with a drive letter, or with ".." segments that climb out of `root` ("\" counts as
// "/"). A folder inside `root` that is a link to elsewhere counts as outside: the real location
// of the target's folder must lie under the real location of `root`.
std::filesystem::path PathInsideFolder(const std::filesystem::path& root, std::string name);

} // namespace Zor
