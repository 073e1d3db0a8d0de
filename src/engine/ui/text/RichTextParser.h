#pragma once
// Splits rich text into runs of shown characters with one style each, and placeholder quads.
//
// Tags (case-sensitive; no spaces inside except between quad attributes):
// 1. "<color=" then any characters other than ">" then ">" is always a tag; a value that does not
//    parse (ParseColor) keeps the current colour. "</color>" closes the innermost colour (a stray
//    one is still a tag and does nothing).
// 2. <b>, </b>, <i>, </i>, <size=N> (N a decimal integer 1..1000) and </size> are tags when well
//    formed; stray closers are tags and do nothing.
// 3. <quad a=v .../> is a tag yielding one placeholder quad: attributes size (default the size in
//    effect), width (ratio, default 1), x, y, w, h (its uv rect, default 0), material (ignored);
//    values are decimal numbers, optionally quoted.
// 4. Anything else that looks like a tag (<emoji=.../>, <href=...>, <u>, a lone "<") is literal
//    text.
// 5. Unclosed tags run to the end of the text.
// Without richText the whole source is one run of literal text.
#include "engine/math/Color32.h"
#include "engine/math/Rect.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace engine {

// One run of shown characters with one style (no tag characters in it).
struct RichTextRun {
    std::u32string text;
    std::size_t sourceStart = 0; // code-point index of its first character in the source
    Color32 color;
    bool colorSet = false;
    int size = 0;
    bool sizeSet = false;
    bool bold = false;
    bool italic = false;
};

// One <quad .../>: height `size`, width size * widthRatio. Without a size attribute `size` is the
// innermost open <size=N>, else 0 (the text's own size).
struct RichTextQuad {
    std::size_t sourceIndex = 0; // code-point index of its "<"
    float size = 0;
    float widthRatio = 1;
    Rect uv;
};

// Runs and quads, each in source order; merge them by sourceStart / sourceIndex.
struct RichTextParse {
    std::vector<RichTextRun> runs;
    std::vector<RichTextQuad> quads;
};

class RichTextParser {
public:
    static RichTextParse Parse(std::u32string_view source, bool richText);
    // #RGB, #RGBA, #RRGGBB, #RRGGBBAA (hex digits of either case) and the names black, blue,
    // green, orange, purple, red, white, yellow, cyan, magenta, grey, gray, clear.
    static bool ParseColor(std::u32string_view value, Color32& out);
};

} // namespace engine
