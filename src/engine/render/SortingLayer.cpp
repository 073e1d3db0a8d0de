#include "engine/render/SortingLayer.h"

#include <algorithm>

namespace engine {

namespace {

std::vector<SortingLayer> MakeDefault() {
    std::vector<SortingLayer> l;
    int id = 0;
    for (const char* name : {"Default", "UIBack", "UINormal", "UIFront", "UICover", "UIOverLay", "UIHud"}) {
        l.push_back({id++, name});
    }
    return l;
}

std::vector<SortingLayer>& Table() {
    static std::vector<SortingLayer> t = MakeDefault();
    return t;
}

template <typename Pred> int IndexOf(Pred pred) {
    const auto& t = Table();
    auto it = std::find_if(t.begin(), t.end(), pred);
    return it == t.end() ? -1 : static_cast<int>(it - t.begin());
}

} // namespace

int SortingLayer::NameToID(std::string_view name) {
    const int i = IndexOf([&](const SortingLayer& l) { return l.name == name; });
    return i < 0 ? 0 : Table()[static_cast<std::size_t>(i)].id;
}

std::string SortingLayer::IDToName(int id) {
    const int i = IndexOf([&](const SortingLayer& l) { return l.id == id; });
    return i < 0 ? std::string() : Table()[static_cast<std::size_t>(i)].name;
}

int SortingLayer::GetLayerValueFromID(int id) {
    return std::max(IndexOf([&](const SortingLayer& l) { return l.id == id; }), 0);
}

int SortingLayer::GetLayerValueFromName(std::string_view name) {
    return std::max(IndexOf([&](const SortingLayer& l) { return l.name == name; }), 0);
}

bool SortingLayer::IsValid(int id) {
    return IndexOf([&](const SortingLayer& l) { return l.id == id; }) >= 0;
}

const std::vector<SortingLayer>& SortingLayer::layers() {
    return Table();
}

void SortingLayer::SetLayers(std::vector<SortingLayer> layers) {
    Table() = std::move(layers);
}
void SortingLayer::ResetLayers() {
    Table() = MakeDefault();
}

} // namespace engine
