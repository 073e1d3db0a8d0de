#pragma once
// One vertex of a UI mesh.
#include "engine/math/Color32.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

struct UIVertex {
    Vector3 position;
    Vector3 normal{0, 0, -1};
    Vector4 tangent{1, 0, 0, -1};
    Color32 color{255, 255, 255, 255};
    Vector4 uv0, uv1, uv2, uv3; // set from a Vector2: z and w are 0

    // Position zero, the other members at their defaults.
    static const UIVertex simpleVert;

    friend bool operator==(const UIVertex&, const UIVertex&) = default;
};

inline const UIVertex UIVertex::simpleVert{};

} // namespace engine
