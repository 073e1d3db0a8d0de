#pragma once
// How tall a rich text draws its emoji: the text's font size, the emoji's own height in pixels, or
// the rich text's custom height. Any other value gives a height of 1.
namespace Zor {

enum class EmojiSizeMode : int { FontSize = 0, SpriteSize = 1, CustomSize = 2 };

} // namespace Zor
