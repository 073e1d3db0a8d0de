#pragma once
// An emoji of a rich text: the index of its placeholder quad among the text's quads and its config.
#include "ui/richtext/EmojiConfig.h"

namespace Zor {

struct EmojiEntity {
    int quadIndex = 0;
    EmojiConfig sprite;
};

} // namespace Zor
