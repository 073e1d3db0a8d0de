#include "resources/SafeRelativePath.h"

namespace Zor {

bool IsSafeRelativePath(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.front() == '\\') {
        return false;
    }
    if (name.size() >= 2 && name[1] == ':') { // "C:..." on Windows
        return false;
    }
    std::size_t start = 0;
    while (start <= name.size()) {
        std::size_t end = name.find_first_of("/\\", start);
        if (end == std::string_view::npos) {
            end = name.size();
        }
        std::string_view segment = name.substr(start, end - start);
        if (segment == "..") {
            return false;
        }
        start = end + 1;
    }
    return name.find('\0') == std::string_view::npos;
}

} // namespace Zor
