#pragma once
// Names that come from outside (downloaded file lists, bundle descriptions) and are joined to a
// local folder. A name is accepted only when it stays inside that folder: relative, not empty,
// no drive letter, no ".." segment, no NUL, and "\" counts as a separator.
#include <string_view>

namespace Zor {

bool IsSafeRelativePath(std::string_view name);

} // namespace Zor
