#include "world/SceneDynamicLevelInfoList.h"

#include "engine/core/Format.h"
#include "engine/core/SerializedFields.h"

#include <stdexcept>

namespace Zor {

namespace {

using engine::SerializedRefs;
using nlohmann::json;

template <typename V> void ReadKey(const json& node, const char* key, V& out, SerializedRefs& refs) {
    if (auto it = node.find(key); it != node.end()) {
        out = engine::detail::FromJson<V>(*it, refs);
    }
}

SceneDynamicNodeInfo ReadNode(const json& j, SerializedRefs& refs) {
    SceneDynamicNodeInfo info;
    ReadKey(j, "parent", info.parent, refs);
    ReadKey(j, "assetId", info.assetId, refs);
    ReadKey(j, "radius", info.radius, refs);
    ReadKey(j, "center", info.center, refs);
    ReadKey(j, "localPosition", info.localPosition, refs);
    ReadKey(j, "localScale", info.localScale, refs);
    ReadKey(j, "localRotation", info.localRotation, refs);
    ReadKey(j, "lightmapIndexes", info.lightmapIndexes, refs);
    ReadKey(j, "lightmapScaleOffset", info.lightmapScaleOffset, refs);
    return info;
}

json WriteNode(const SceneDynamicNodeInfo& info, SerializedRefs& refs) {
    using engine::detail::ToJson;
    return {{"parent", ToJson(info.parent, refs)},
            {"assetId", info.assetId},
            {"radius", info.radius},
            {"center", ToJson(info.center, refs)},
            {"localPosition", ToJson(info.localPosition, refs)},
            {"localScale", ToJson(info.localScale, refs)},
            {"localRotation", ToJson(info.localRotation, refs)},
            {"lightmapIndexes", info.lightmapIndexes},
            {"lightmapScaleOffset", ToJson(info.lightmapScaleOffset, refs)}};
}

void ReadLevels(void* holder, const json& j, SerializedRefs& refs) {
    std::vector<SceneDynamicLevelInfo> levels;
    for (const json& level : j.get_ref<const json::array_t&>()) {
        SceneDynamicLevelInfo info;
        if (auto nodes = level.find("nodeInfoList"); nodes != level.end()) {
            for (const json& node : nodes->get_ref<const json::array_t&>()) {
                info.nodeInfoList.push_back(ReadNode(node, refs));
            }
        }
        levels.push_back(std::move(info));
    }
    static_cast<SceneDynamicLevelInfoList&>(*static_cast<engine::Object*>(holder))._sceneLevelInfoList =
        std::move(levels);
}

json WriteLevels(const void* holder, SerializedRefs& refs) {
    json out = json::array();
    const auto& list =
        static_cast<const SceneDynamicLevelInfoList&>(*static_cast<const engine::Object*>(holder));
    for (const auto& level : list._sceneLevelInfoList) {
        json nodes = json::array();
        for (const auto& node : level.nodeInfoList) {
            nodes.push_back(WriteNode(node, refs));
        }
        out.push_back({{"nodeInfoList", std::move(nodes)}});
    }
    return out;
}

} // namespace

const SceneDynamicLevelInfo& SceneDynamicLevelInfoList::GetSceneLevelInfo(int lvl) const {
    if (lvl < 0 || lvl >= levelCount()) {
        throw std::out_of_range(engine::Format("SceneDynamicLevelInfoList: no level {0}", lvl));
    }
    return _sceneLevelInfoList[static_cast<std::size_t>(lvl)];
}

void SceneDynamicLevelInfoList::Clear() {
    for (auto& level : _sceneLevelInfoList) {
        level.nodeInfoList.clear();
    }
}

void SceneDynamicLevelInfoList::DeclareFields() {
    engine::SerializedFields::Field levels;
    levels.name = "_sceneLevelInfoList";
    levels.readJson = &ReadLevels;
    levels.writeJson = &WriteLevels;
    engine::SerializedFields::Declare(StaticType(), {std::move(levels)});
    engine::TypeRegistry::Register<SceneDynamicLevelInfoList>();
}

} // namespace Zor
