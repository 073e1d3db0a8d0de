#include "launcher/PatchList.h"

#include "core/util/Utility.h"
#include "engine/core/Log.h"

#include <charconv>
#include <limits>
#include <optional>

namespace Zor {

namespace {

constexpr std::int64_t kMajorLimit = (std::numeric_limits<std::int64_t>::max() - 999999) / 1000000;

// A whole decimal number of digits only, or nothing.
std::optional<std::int64_t> Decimal(std::string_view text) {
    if (text.empty() || text.front() == '+' || text.front() == '-')
        return std::nullopt;
    std::int64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (;;) {
        std::size_t at = text.find(separator);
        parts.push_back(text.substr(0, at));
        if (at == std::string_view::npos)
            return parts;
        text.remove_prefix(at + 1);
    }
}

std::optional<std::int64_t> ParseVersion(std::string_view text) {
    auto parts = Split(text, '.');
    if (parts.size() < 3)
        return std::nullopt;
    auto a = Decimal(parts[0]), b = Decimal(parts[1]), c = Decimal(parts[2]);
    if (!a || !b || !c || *a > kMajorLimit || *b >= 1000 || *c >= 1000)
        return std::nullopt;
    return *a * 1000000 + *b * 1000 + *c;
}

} // namespace

PatchList::PatchList(std::string path) : _path(std::move(path)) {
    if (Utility::FileExists(_path))
        LoadText(Utility::ReadAllText(_path));
}

void PatchList::LoadText(std::string_view text) {
    for (std::string_view line : Split(text, '\n')) {
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        auto fields = Split(line, '|');
        if (fields.size() < 4)
            continue;
        auto start = ParseVersion(fields[0]);
        auto end = ParseVersion(fields[1]);
        auto size = Decimal(fields[2]);
        const char* why = !start ? "start version" : !end ? "end version" : !size ? "size" : nullptr;
        if (why) {
            engine::Log::Error("PatchList:Skip Bad Line!!line = {0}, field = {1}", line, why);
            continue;
        }
        _allPatchList.push_back(PatchInfo{*start, *end, *size, std::string(fields[3])});
    }
}

std::int64_t PatchList::VersionStringToValue(std::string_view version) {
    return ParseVersion(version).value_or(0);
}

std::string PatchList::VersionValueToString(std::int64_t value) {
    return engine::Format("{0}.{1}.{2}", value / 1000000, (value % 1000000) / 1000, value % 1000);
}

bool PatchList::IsPatchInRanged(std::int64_t curVerValue, std::int64_t dstVerValue, const PatchInfo& patch) {
    return patch.startVer >= curVerValue && patch.endVer <= dstVerValue;
}

std::string PatchList::EdgeKey(int left, int right) {
    return engine::Format("{0}_{1}", left, right);
}

int PatchList::NodeOf(std::int64_t version) {
    auto [it, added] = _versionToNodeIndex.try_emplace(version, static_cast<int>(_versionNodeList.size()));
    if (added)
        _versionNodeList.push_back(version);
    return it->second;
}

void PatchList::BuildGraph(std::int64_t beginVer, std::int64_t dstVer) {
    _versionNodeList.clear();
    _versionToNodeIndex.clear();
    _nodePatchInfoDictionary.clear();
    for (const PatchInfo& patch : _allPatchList) {
        if (!IsPatchInRanged(beginVer, dstVer, patch))
            continue;
        int from = NodeOf(patch.startVer);
        int to = NodeOf(patch.endVer);
        std::string key = EdgeKey(from, to);
        if (_nodePatchInfoDictionary.contains(key)) {
            engine::Log::Error("SetNodeDistance>has key: {0}", key);
            continue;
        }
        _nodePatchInfoDictionary.emplace(std::move(key), patch);
    }
}

std::int64_t PatchList::GetNodeDistance(int left, int right) const {
    auto it = _nodePatchInfoDictionary.find(EdgeKey(left, right));
    return it == _nodePatchInfoDictionary.end() ? INVALID_DISTANCE : it->second.size;
}

std::string PatchList::GetNodeCrc32(int left, int right) const {
    auto it = _nodePatchInfoDictionary.find(EdgeKey(left, right));
    return it == _nodePatchInfoDictionary.end() ? std::string() : it->second.crc32;
}

std::vector<PatchList::PatchInfo> PatchList::GetCriticalPatchList(const std::string& beginVerStr,
                                                                  const std::string& dstVerStr) {
    return GetCriticalPatchList(VersionStringToValue(beginVerStr), VersionStringToValue(dstVerStr));
}

std::vector<PatchList::PatchInfo> PatchList::GetCriticalPatchList(std::int64_t beginVer,
                                                                  std::int64_t dstVer) {
    BuildGraph(beginVer, dstVer);
    auto root = _versionToNodeIndex.find(beginVer);
    auto target = _versionToNodeIndex.find(dstVer);
    if (root == _versionToNodeIndex.end() || target == _versionToNodeIndex.end())
        return {};
    const int count = static_cast<int>(_versionNodeList.size());
    const int from = root->second;
    std::vector<std::int64_t> distance(count);
    std::vector<int> predecessor(count, from);
    std::vector<bool> done(count, false);
    for (int i = 0; i < count; ++i)
        distance[i] = GetNodeDistance(from, i);
    done[from] = true;
    for (int pass = 1; pass < count; ++pass) {
        int taken = -1;
        for (int i = 0; i < count; ++i) {
            if (!done[i] && distance[i] < INVALID_DISTANCE && (taken < 0 || distance[i] < distance[taken]))
                taken = i;
        }
        if (taken < 0)
            continue;
        done[taken] = true;
        for (int j = 0; j < count; ++j) {
            const std::int64_t weight = GetNodeDistance(taken, j);
            // A patch at the bound makes no route; skipping it also keeps the sum in range.
            if (done[j] || weight >= INVALID_DISTANCE)
                continue;
            if (distance[taken] + weight < distance[j]) {
                distance[j] = distance[taken] + weight;
                predecessor[j] = taken;
            }
        }
    }
    const int to = target->second;
    if (distance[to] >= INVALID_DISTANCE)
        return {};
    std::vector<PatchInfo> chain;
    for (int node = to; node != from && static_cast<int>(chain.size()) < count; node = predecessor[node]) {
        const int previous = predecessor[node];
        const PatchInfo& edge = _nodePatchInfoDictionary.at(EdgeKey(previous, node));
        chain.insert(chain.begin(),
                     PatchInfo{_versionNodeList[previous], _versionNodeList[node], edge.size, edge.crc32});
    }
    return chain;
}

} // namespace Zor
