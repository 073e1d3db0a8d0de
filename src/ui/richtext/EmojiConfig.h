#pragma once
// One emoji of the atlas: where its first frame lies on the atlas texture (fractions of the
// texture), the size of one frame in pixels and the number of frames laid side by side from left
// to right. The default config (an unknown key) covers the smallest positive area: a quad of one
// pixel with next to nothing of the texture.
#include <limits>

namespace Zor {

struct EmojiConfig {
    float x = 0;
    float y = 0;
    float width = std::numeric_limits<float>::denorm_min();
    float height = std::numeric_limits<float>::denorm_min();
    int widthInPixel = 1;
    int heightInPixel = 1;
    int frames = 1;

    friend bool operator==(const EmojiConfig&, const EmojiConfig&) = default;
};

} // namespace Zor
