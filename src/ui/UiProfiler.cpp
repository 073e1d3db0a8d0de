#include "ui/UiProfiler.h"

namespace Zor {

std::map<std::string, int, std::less<>>& UiProfiler::Counts() {
    static std::map<std::string, int, std::less<>> counts;
    return counts;
}

void UiProfiler::Mark(std::string_view marker) {
    auto& counts = Counts();
    auto it = counts.find(marker);
    if (it == counts.end()) {
        counts.emplace(std::string(marker), 1);
    } else {
        ++it->second;
    }
}

int UiProfiler::Count(std::string_view marker) {
    const auto& counts = Counts();
    auto it = counts.find(marker);
    return it == counts.end() ? 0 : it->second;
}

void UiProfiler::Reset() {
    Counts().clear();
}

} // namespace Zor
