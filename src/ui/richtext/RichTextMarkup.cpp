#include "ui/richtext/RichTextMarkup.h"

#include <fmt/format.h>

#include <utility>

namespace Zor {

namespace {

using icu::UnicodeString;

UnicodeString FromUtf8(std::string_view s) {
    return UnicodeString::fromUTF8(icu::StringPiece(s.data(), static_cast<int32_t>(s.size())));
}

std::string ToUtf8(const UnicodeString& s) {
    std::string out;
    s.toUTF8String(out);
    return out;
}

std::u32string ToUtf32(const UnicodeString& s) {
    std::u32string out(static_cast<std::size_t>(s.countChar32()), U'\0');
    UErrorCode status = U_ZERO_ERROR;
    const int32_t n =
        s.toUTF32(reinterpret_cast<UChar32*>(out.data()), static_cast<int32_t>(out.size()), status);
    out.resize(static_cast<std::size_t>(n));
    return out;
}

// Group g of a match, empty when the pattern has no such group.
const UnicodeString& Group(const RichTextRegex::Match& m, std::size_t g) {
    static const UnicodeString empty;
    return g < m.groups.size() ? m.groups[g] : empty;
}

// Code points of text[0, end).
int CodePoints(const UnicodeString& text, int32_t end) {
    return text.countChar32(0, end);
}

UnicodeString WithoutWhitespace(const UnicodeString& text) {
    UnicodeString out;
    for (int32_t i = 0; i < text.length(); ++i) {
        const char16_t c = text.charAt(i);
        if (c != u' ' && c != u'\t' && c != u'\n' && c != u'\r') {
            out.append(c);
        }
    }
    return out;
}

} // namespace

RichTextMarkup::RichTextMarkup()
    : emojiRegex_(kDefaultEmojiPattern), hrefRegex_(kDefaultHrefPattern),
      innerEmojiRegex_(kInnerEmojiPattern), colorRegex_(kColorPattern),
      colorAndHrefRegex_(kColorAndHrefPattern) {}

std::string RichTextMarkup::QuadTag(int height, const EmojiConfig& config) {
    const float ratio = config.heightInPixel > 0 ? static_cast<float>(config.widthInPixel) /
                                                       static_cast<float>(config.heightInPixel)
                                                 : 0.0f;
    return fmt::format("<quad size={} width={}/>", height, ratio);
}

RichTextMarkup::Result RichTextMarkup::Process(std::string_view text, const FindConfig& find,
                                               const EmojiHeight& height) const {
    Result result;
    // 1. Emoji codes become emoji tags; 2. whitespace goes (it makes no quads).
    const UnicodeString inner = emojiRegex_.ReplaceAll(FromUtf8(text), u"<emoji=$1/>");
    const UnicodeString compact = WithoutWhitespace(inner);

    // 3. Emoji: without colour and link tags every character is one quad, an emoji tag one in all.
    const UnicodeString bare = colorAndHrefRegex_.ReplaceAll(compact, UnicodeString());
    int tagsExtra = 0;
    for (const RichTextRegex::Match& m : innerEmojiRegex_.FindAll(bare)) {
        EmojiEntity e;
        e.quadIndex = CodePoints(bare, m.start) - tagsExtra;
        e.sprite = find(ToUtf8(Group(m, 1)));
        result.emoji.push_back(e);
        tagsExtra += bare.countChar32(m.start, m.end - m.start) - 1;
    }

    // 4. Links, measured in the text of quads (colour tags dropped, "&" for each emoji).
    UnicodeString quads = colorRegex_.ReplaceAll(compact, u"$1");
    quads = innerEmojiRegex_.ReplaceAll(quads, u"&");
    UnicodeString built;
    int32_t from = 0;
    for (const RichTextRegex::Match& m : hrefRegex_.FindAll(quads)) {
        built.append(quads, from, m.start - from);
        HlinkEntity link;
        link.beginQuadIndex = built.countChar32();
        built.append(Group(m, 2));
        link.endQuadIndex = built.countChar32();
        link.cmd = ToUtf8(Group(m, 1));
        link.str = ToUtf8(Group(m, 2));
        result.links.push_back(std::move(link));
        from = m.end;
    }
    built.append(quads, from, quads.length() - from);
    result.textOfQuads = ToUtf32(built);

    // 5. The shown text: links as their text, emoji as placeholder quads of their size.
    const UnicodeString linked = hrefRegex_.ReplaceAll(inner, u"$2");
    UnicodeString shown;
    from = 0;
    for (const RichTextRegex::Match& m : innerEmojiRegex_.FindAll(linked)) {
        shown.append(linked, from, m.start - from);
        const EmojiConfig config = find(ToUtf8(Group(m, 1)));
        shown.append(FromUtf8(QuadTag(height(config), config)));
        from = m.end;
    }
    shown.append(linked, from, linked.length() - from);
    result.shownText = ToUtf8(shown);
    return result;
}

} // namespace Zor
