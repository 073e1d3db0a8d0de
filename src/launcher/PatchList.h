#pragma once
// The patch list of the version server and the planner of the cheapest patch chain.
//
// patchlist.txt holds one patch a line, "start|end|size|crc32": the version the patch applies
// to, the version it produces, the archive's size in bytes (the planner's edge weight) and the
// archive's CRC-32/MPEG-2 as unsigned decimal text (kept and compared as text). A line with fewer
// than four fields is skipped silently, fields after the fourth are ignored; a line whose
// versions are not versions or whose size is not a decimal number of at least 0 is skipped with
// an error line.
//
// Versions are "a.b.c" texts handled as the values a * 1000000 + b * 1000 + c (64-bit), so that
// they compare and index as numbers. b and c must stay below 1000: a text with a second or third
// part of 1000 or more would collide with another version and is no version.
//
// A plan runs Dijkstra over the patches in range (start >= installed, end <= published), each
// weighing its size; of equally cheap routes the one found first stays. INVALID_DISTANCE is
// the weight of a missing patch and the bound of every chain: a route whose total size reaches
// it is no route. Main thread only (the graph is rebuilt in place by each plan).
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Zor {

class PatchList {
public:
    struct PatchInfo {
        std::int64_t startVer = 0;
        std::int64_t endVer = 0;
        std::int64_t size = 0;
        std::string crc32;
        bool operator==(const PatchInfo&) const = default;
    };

    static constexpr std::int64_t INVALID_DISTANCE = 1000000000;

    // Binds the file and loads it; an absent file gives an empty list.
    explicit PatchList(std::string path);

    // Adds the patches of a list's text (the load step without the file).
    void LoadText(std::string_view text);

    // The chain in application order from the installed to the published version; empty when
    // no chain exists.
    std::vector<PatchInfo> GetCriticalPatchList(const std::string& beginVerStr, const std::string& dstVerStr);
    std::vector<PatchInfo> GetCriticalPatchList(std::int64_t beginVer, std::int64_t dstVer);

    // 0 for a text that is not a version: fewer than three parts, a part that is not a decimal
    // number, or a second or third part of 1000 or more. Parts after the third are ignored.
    static std::int64_t VersionStringToValue(std::string_view version);
    static std::string VersionValueToString(std::int64_t value);
    // Start at or above the current version and end at or below the target.
    static bool IsPatchInRanged(std::int64_t curVerValue, std::int64_t dstVerValue, const PatchInfo& patch);

    // The size of the patch from node `left` to node `right`, or INVALID_DISTANCE.
    std::int64_t GetNodeDistance(int left, int right) const;
    // Its crc32 text, or the empty text.
    std::string GetNodeCrc32(int left, int right) const;

    const std::string& path() const { return _path; }
    const std::vector<PatchInfo>& allPatchList() const { return _allPatchList; }

private:
    void BuildGraph(std::int64_t beginVer, std::int64_t dstVer);
    int NodeOf(std::int64_t version);
    static std::string EdgeKey(int left, int right);

    std::string _path;
    std::vector<PatchInfo> _allPatchList;
    std::vector<std::int64_t> _versionNodeList;
    std::unordered_map<std::int64_t, int> _versionToNodeIndex;
    std::unordered_map<std::string, PatchInfo> _nodePatchInfoDictionary;
};

} // namespace Zor
