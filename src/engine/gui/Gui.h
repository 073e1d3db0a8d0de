#pragma once
// The immediate-mode GUI pass: code that draws controls calls Button and TextField from a
// handler, once per frame, in the engine's Render phase; a control answers with this pass's
// input (a button: whether it was clicked; a text field: its text after this pass's typing).
//
// Positions are in screen pixels with the origin at the top left. Input for the next pass is
// fed with Click (a press and release at a point) and TypeText (typed into the text field that
// was clicked last; "\b" deletes a character). The controls of the last pass can be read back,
// so a test, or the desktop player's window, can find a control and press it.
#include "engine/core/Object.h"
#include "engine/math/Rect.h"
#include "engine/render/TextAnchor.h"
#include "engine/render/Texture2D.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct GuiStyle {
    Ref<Texture2D> background; // drawn behind the control; none for a plain control
    TextAnchor alignment = TextAnchor::UpperLeft;
};

class Gui {
public:
    struct Control {
        enum class Kind { Button, TextField, Box, Label } kind;
        Rect rect;
        std::string text;
        GuiStyle style; // the style a button was drawn with
    };

    // Inside a handler only.
    static bool Button(const Rect& rect, std::string_view text, const GuiStyle* style = nullptr);
    static std::string TextField(const Rect& rect, const std::string& text);
    // Drawing only: a box (with an optional caption) and a line of text.
    static void Box(const Rect& rect, std::string_view text = {});
    static void Label(const Rect& rect, std::string_view text);

    static int AddHandler(std::function<void()> handler);
    static void RemoveHandler(int id);
    // One pass over every handler (the frame loop's Render phase).
    static void RunPass();

    static void Click(float x, float y);
    static void TypeText(std::string text);
    // Clicks the centre of the last pass's control with this text; false when there is none.
    static bool ClickControl(std::string_view text);
    static const std::vector<Control>& LastPass();

    static void Reset();
};

} // namespace engine
