// The enums of text: Engine.TextAnchor, Engine.FontStyle, Engine.UI.HorizontalWrapMode and
// Engine.UI.VerticalWrapMode.
#include "bindings/Wrap.h"
#include "bindings/engine/ToolkitWraps.h"
#include "engine/render/FontStyle.h"
#include "engine/render/TextAnchor.h"
#include "engine/ui/text/TextGenerationSettings.h"

namespace Zor {

using namespace engine;

void Engine_TextAnchorWrap::Register(script::Registrar& r) {
    Wrap::Enum<TextAnchor>(r, "TextAnchor")
        .Member("UpperLeft", TextAnchor::UpperLeft)
        .Member("UpperCenter", TextAnchor::UpperCenter)
        .Member("UpperRight", TextAnchor::UpperRight)
        .Member("MiddleLeft", TextAnchor::MiddleLeft)
        .Member("MiddleCenter", TextAnchor::MiddleCenter)
        .Member("MiddleRight", TextAnchor::MiddleRight)
        .Member("LowerLeft", TextAnchor::LowerLeft)
        .Member("LowerCenter", TextAnchor::LowerCenter)
        .Member("LowerRight", TextAnchor::LowerRight);
}

void Engine_FontStyleWrap::Register(script::Registrar& r) {
    Wrap::Enum<FontStyle>(r, "FontStyle")
        .Member("Normal", FontStyle::Normal)
        .Member("Bold", FontStyle::Bold)
        .Member("Italic", FontStyle::Italic)
        .Member("BoldAndItalic", FontStyle::BoldAndItalic);
}

void Engine_HorizontalWrapModeWrap::Register(script::Registrar& r) {
    Wrap::Enum<HorizontalWrapMode>(r, "HorizontalWrapMode")
        .Member("Wrap", HorizontalWrapMode::Wrap)
        .Member("Overflow", HorizontalWrapMode::Overflow);
}

void Engine_VerticalWrapModeWrap::Register(script::Registrar& r) {
    Wrap::Enum<VerticalWrapMode>(r, "VerticalWrapMode")
        .Member("Truncate", VerticalWrapMode::Truncate)
        .Member("Overflow", VerticalWrapMode::Overflow);
}

} // namespace Zor
