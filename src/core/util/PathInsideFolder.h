#pragma once
// Names from outside (zip entries, downloaded file lists) joined to a local folder.
#include <filesystem>
#include <string>

namespace Zor {

// The path of `name` under `root`, or an empty path when the name cannot be written there: empty,
// rooted or with a drive letter, or with ".." segments that climb out of `root` ("\" counts as
// "/"). A folder inside `root` that is a link to elsewhere counts as outside: the real location
// of the target's folder must lie under the real location of `root`.
std::filesystem::path PathInsideFolder(const std::filesystem::path& root, std::string name);

} // namespace Zor
