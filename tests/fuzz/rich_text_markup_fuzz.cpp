// The rich-text markup over arbitrary text (chat and names reach it): the processing never fails,
// every link's quads lie inside the text of quads, every emoji index is one of its quads or past
// them, and the placeholder quads carry finite numbers only, also for configs of no height.
#include "ui/richtext/RichTextMarkup.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

Zor::EmojiConfig ConfigOf(std::string_view key) {
    Zor::EmojiConfig c;
    c.widthInPixel = static_cast<int>(key.size() % 5) * 16;
    c.heightInPixel = static_cast<int>(key.size() % 3) * 16; // 0 for every third key length
    c.frames = 1 + static_cast<int>(key.size() % 4);
    return c;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Zor::RichTextMarkup markup;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const Zor::RichTextMarkup::Result r =
        markup.Process(text, &ConfigOf, [](const Zor::EmojiConfig& c) { return c.heightInPixel; });
    const int quads = static_cast<int>(r.textOfQuads.size());
    for (const Zor::HlinkEntity& link : r.links) {
        if (link.beginQuadIndex < 0 || link.beginQuadIndex > link.endQuadIndex || link.endQuadIndex > quads) {
            std::abort();
        }
    }
    for (const Zor::EmojiEntity& e : r.emoji) {
        if (e.quadIndex < 0) {
            std::abort();
        }
    }
    for (std::size_t at = r.shownText.find(" width="); at != std::string::npos;
         at = r.shownText.find(" width=", at + 1)) {
        const char next = at + 7 < r.shownText.size() ? r.shownText[at + 7] : '\0';
        if ((next == 'i' || next == 'n' || next == '-') && text.find(" width=") == std::string_view::npos) {
            std::abort(); // "inf", "nan" or a negative ratio that the input did not bring itself
        }
    }
    return 0;
}
