#pragma once
// The sorting layers in draw order (a later layer draws over an earlier one). Each has a name,
// a unique id that renderers and canvases store, and its value (its place in the order).
//
// Default table, by value: 0 "Default", 1 "UIBack", 2 "UINormal", 3 "UIFront", 4 "UICover",
// 5 "UIOverLay", 6 "UIHud"; "Default" has id 0 and the others ids 1..6 in that order.
// SetLayers injects another table (ids stay as given there).
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct SortingLayer {
    int id = 0;
    std::string name;

    // The id of the named layer; 0 (the default layer's id) for an unknown name.
    static int NameToID(std::string_view name);
    // The name of the layer with that id; "" for an unknown id.
    static std::string IDToName(int id);
    // The layer's place in the draw order, by id or by name; 0 for an unknown one.
    static int GetLayerValueFromID(int id);
    static int GetLayerValueFromName(std::string_view name);
    static bool IsValid(int id);
    static const std::vector<SortingLayer>& layers();

    static void SetLayers(std::vector<SortingLayer> layers);
    static void ResetLayers();
};

} // namespace engine
