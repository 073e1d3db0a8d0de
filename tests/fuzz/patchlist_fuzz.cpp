// The patch list parser and the planner over whatever it accepted: a plan is empty or a chain of
// listed patches from the installed to the published version, below the bound.
#include "engine/core/Log.h"
#include "launcher/PatchList.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static bool quiet = [] {
        engine::Log::SetEcho(false);
        return true;
    }();
    (void)quiet;
    Zor::PatchList list("/nonexistent/zor-fuzz-patchlist.txt");
    list.LoadText(std::string_view(reinterpret_cast<const char*>(data), size));
    const auto& all = list.allPatchList();
    if (all.empty())
        return 0;
    for (const auto& patch : all) {
        if (patch.size < 0 || Zor::PatchList::VersionStringToValue(
                                  Zor::PatchList::VersionValueToString(patch.startVer)) != patch.startVer)
            std::abort(); // refused lines never reach the list, and versions read back as themselves
    }
    const std::int64_t from = all.front().startVer, to = all.back().endVer;
    const auto chain = list.GetCriticalPatchList(from, to);
    std::int64_t at = from, total = 0;
    for (const auto& step : chain) {
        if (step.startVer != at || step.endVer > to || step.size < 0)
            std::abort();
        at = step.endVer;
        total += step.size;
    }
    if (!chain.empty() && (at != to || total >= Zor::PatchList::INVALID_DISTANCE))
        std::abort();
    return 0;
}
