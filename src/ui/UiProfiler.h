#pragma once
// The UI profiler's markers: each named marker counts how often it was passed, for the tools that
// read them (and for tests). Main thread only.
#include <map>
#include <string>
#include <string_view>

namespace Zor {

class UiProfiler {
public:
    static void Mark(std::string_view marker);
    static int Count(std::string_view marker);
    static void Reset();

private:
    static std::map<std::string, int, std::less<>>& Counts();
};

} // namespace Zor
