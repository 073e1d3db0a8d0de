#pragma once
// The layout step of TextGenerator: parsed text -> lines, quads and cursor positions, by the rules
// TextGenerator.h lists (docs/ui.md, "Text", prints them with the numbers).
//
// Units: the layout runs in whole pixels of the generation size g (the pen, baselines, advances
// and line metrics are integers there) and converts to local units by k = fontSize / g. A run of
// another size N has its glyphs made at GenerationSize(N, scaleFactor) and their advances and
// metrics converted to pixels of g (rounded). <quad> placeholders sit on the baseline, advance by
// their width and may break a line before and after, as CJK characters do. Truncation is decided
// with the block at the top of the rectangle; the kept lines are then aligned.
#include "engine/math/Rect.h"
#include "engine/ui/graphics/UIVertex.h"
#include "engine/ui/text/RichTextParser.h"
#include "engine/ui/text/TextGenerationSettings.h"
#include "engine/ui/text/TextGenerator.h"

#include <string_view>
#include <vector>

namespace engine {

class TextLayout {
public:
    struct Result {
        std::vector<UIVertex> verts; // 4 per quad: top left, top right, bottom right, bottom left
        std::vector<UICharInfo> characters;
        std::vector<UILineInfo> lines;
        int visibleCharacters = 0; // code points with a quad on a kept line (placeholders not counted)
        Rect extents;
        int fontSize = 0;       // after best fit
        int generationSize = 0; // GenerationSize(fontSize, scaleFactor)
    };
    struct Size {
        float width = 0;  // the widest line, local units
        float height = 0; // the block of every line, local units
    };

    // Requests the glyphs from settings.font (which must be set) and lays the text out.
    static Result Run(std::u32string_view source, const RichTextParse& parse,
                      const TextGenerationSettings& settings);
    // The same without vertices, every line kept.
    static Size Measure(std::u32string_view source, const RichTextParse& parse,
                        const TextGenerationSettings& settings);
};

} // namespace engine
