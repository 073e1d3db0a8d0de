#pragma once
// The markup of a rich text turned into the text component's own rich text, and the quad index of
// every emoji and link character computed from the markup alone.
//
// Markup: emoji codes (`emojiPattern`, default "&(\d+)", group 1 the key), emoji tags
// "<emoji=key/>", links (`hrefPattern`, default "<href=(.+?)>(.+?)</href>", group 1 the command,
// group 2 the text) and colour tags. It rests on the text generator's quad rule: one quad per
// shown character and per placeholder quad, none for space, tab, line feed, carriage return or
// colour tags. Positions count code points, so CJK text and characters beyond the BMP count one
// each. Any other tag in the markup shifts the indices.
#include "ui/richtext/EmojiConfig.h"
#include "ui/richtext/EmojiEntity.h"
#include "ui/richtext/HlinkEntity.h"
#include "ui/richtext/RichTextRegex.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Zor {

class RichTextMarkup {
public:
    static constexpr const char* kDefaultEmojiPattern = "&(\\d+)";
    static constexpr const char* kDefaultHrefPattern = "<href=(.+?)>(.+?)</href>";
    static constexpr const char* kInnerEmojiPattern = "<emoji=(.+?)/>";
    static constexpr const char* kColorPattern = "<color=.+?>(.+?)</color>";
    static constexpr const char* kColorAndHrefPattern = "<((color|href)=.+?|/(color|href))>";

    struct Result {
        std::vector<EmojiEntity> emoji;
        std::vector<HlinkEntity> links;
        std::u32string textOfQuads; // one character per quad, "&" for an emoji
        std::string shownText;      // what the text component shows
    };
    // The config of an emoji key, and the height its placeholder quad gets.
    using FindConfig = std::function<EmojiConfig(std::string_view key)>;
    using EmojiHeight = std::function<int(const EmojiConfig&)>;

    RichTextMarkup();

    const std::string& emojiPattern() const { return emojiRegex_.pattern(); }
    const std::string& hrefPattern() const { return hrefRegex_.pattern(); }
    // Throw std::invalid_argument (the old pattern kept) when the pattern does not compile.
    void SetEmojiPattern(std::string_view pattern) { emojiRegex_ = RichTextRegex(pattern); }
    void SetHrefPattern(std::string_view pattern) { hrefRegex_ = RichTextRegex(pattern); }

    Result Process(std::string_view text, const FindConfig& find, const EmojiHeight& height) const;

    // "<quad size=H width=R/>": R = widthInPixel / heightInPixel in the shortest decimal form
    // ("." as separator whatever the locale); 0 for a config of no height, never inf or NaN.
    static std::string QuadTag(int height, const EmojiConfig& config);

private:
    RichTextRegex emojiRegex_;
    RichTextRegex hrefRegex_;
    RichTextRegex innerEmojiRegex_;
    RichTextRegex colorRegex_;
    RichTextRegex colorAndHrefRegex_;
};

} // namespace Zor
