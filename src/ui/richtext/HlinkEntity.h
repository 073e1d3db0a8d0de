#pragma once
// A link of a rich text: its quads [beginQuadIndex, endQuadIndex), its command and text, and the
// hit rectangles of the last mesh build (text-local coordinates, one per line the link occupies).
#include "engine/math/Rect.h"

#include <string>
#include <vector>

namespace Zor {

struct HlinkEntity {
    int beginQuadIndex = 0;
    int endQuadIndex = 0;
    std::string cmd;
    std::string str;
    std::vector<engine::Rect> rectList;
};

} // namespace Zor
