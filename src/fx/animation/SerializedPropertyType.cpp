#include "fx/animation/SerializedPropertyType.h"

#include <array>
#include <string>

namespace FastAnimation {

std::string EnumName(SerializedPropertyType type) {
    static constexpr std::array<std::string_view, 25> kNames = {
        "Generic",         "Integer",         "Boolean",    "Float",      "String",
        "Color",           "ObjectReference", "LayerMask",  "Enum",       "Vector2",
        "Vector3",         "Vector4",         "Rect",       "ArraySize",  "Character",
        "AnimationCurve",  "Bounds",          "Gradient",   "Quaternion", "ExposedReference",
        "FixedBufferSize", "Vector2Int",      "Vector3Int", "RectInt",    "BoundsInt"};
    const int index = static_cast<int>(type) + 1;
    if (index < 0 || index >= static_cast<int>(kNames.size())) {
        return std::to_string(static_cast<int>(type));
    }
    return std::string(kNames[static_cast<std::size_t>(index)]);
}

} // namespace FastAnimation
