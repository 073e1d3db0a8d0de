#include "engine/render/LayerMask.h"

namespace engine {

namespace {

LayerMask::Names MakeDefault() {
    LayerMask::Names n;
    n[0] = "Default";
    n[1] = "TransparentFX";
    n[2] = "Ignore Raycast";
    n[4] = "Water";
    n[5] = "UI";
    n[8] = "UIModel";
    n[9] = "UIBack";
    n[10] = "UINormal";
    n[11] = "UIFront";
    n[12] = "UICover";
    n[13] = "UIOverLay";
    n[14] = "UIHud";
    return n;
}

LayerMask::Names& Table() {
    static LayerMask::Names names = MakeDefault();
    return names;
}

} // namespace

const LayerMask::Names& LayerMask::DefaultNames() {
    static const Names names = MakeDefault();
    return names;
}

int LayerMask::NameToLayer(std::string_view name) {
    if (name.empty()) {
        return -1;
    }
    const Names& t = Table();
    for (int i = 0; i < kLayerCount; ++i) {
        if (t[static_cast<std::size_t>(i)] == name) {
            return i;
        }
    }
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= kLayerCount) {
        return {};
    }
    return Table()[static_cast<std::size_t>(layer)];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    unsigned mask = 0;
    for (std::string_view name : names) {
        if (const int layer = NameToLayer(name); layer >= 0) {
            mask |= 1u << layer;
        }
    }
    return static_cast<int>(mask);
}

void LayerMask::SetLayerNames(const Names& names) {
    Table() = names;
}
void LayerMask::ResetLayerNames() {
    Table() = DefaultNames();
}

} // namespace engine
