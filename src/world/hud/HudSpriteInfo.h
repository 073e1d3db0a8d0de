#pragma once
// One sprite of the HUD atlas: its rectangle in the atlas texture in normalised coordinates (origin
// at the texture's bottom left) and its size in whole pixels. A new info is the atlas's fallback:
// an empty-looking rectangle at the origin that is still one pixel in size.
#include <limits>

namespace Zor {

struct HudSpriteInfo {
    float x = 0.0f;
    float y = 0.0f;
    float width = std::numeric_limits<float>::denorm_min();
    float height = std::numeric_limits<float>::denorm_min();
    int widthInPixel = 1;
    int heightInPixel = 1;
};

} // namespace Zor
