#pragma once
// Which texts use which font: while a font has tracked texts, the tracker listens to the
// font-texture-rebuilt notice and marks those texts' vertices dirty (the canvas update then
// rebuilds them in the same pass). Entries hold Refs; dead texts are dropped.
#include <vector>

namespace engine {

class Font;
class Text;

class FontUpdateTracker {
public:
    static void TrackText(Text* text);
    static void UntrackText(Text* text);
    // The live tracked texts of `font`, in tracking order (Text::RebuildForFont marks them).
    static std::vector<Text*> TextsOf(const Font* font);
    // Forgets every entry and stops listening (the UI module's shutdown).
    static void Reset();
};

} // namespace engine
