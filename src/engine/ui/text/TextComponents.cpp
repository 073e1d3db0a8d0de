#include "engine/core/SerializedFields.h"
#include "engine/render/Font.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/text/FontUpdateTracker.h"
#include "engine/ui/text/Text.h"

namespace engine {

void RegisterTextComponents(UiModuleParts& module) {
    SerializedFields::Declare<Text>([](auto& f) {
        f.Property("font", &Text::font, &Text::SetFont)
            .Property("text", &Text::text, &Text::SetText)
            .Property("fontSize", &Text::fontSize, &Text::SetFontSize)
            .Property("fontStyle", &Text::fontStyle, &Text::SetFontStyle)
            .Property("lineSpacing", &Text::lineSpacing, &Text::SetLineSpacing)
            .Property("supportRichText", &Text::supportRichText, &Text::SetSupportRichText)
            .Property("alignment", &Text::alignment, &Text::SetAlignment)
            .Property("alignByGeometry", &Text::alignByGeometry, &Text::SetAlignByGeometry)
            .Property("horizontalOverflow", &Text::horizontalOverflow, &Text::SetHorizontalOverflow)
            .Property("verticalOverflow", &Text::verticalOverflow, &Text::SetVerticalOverflow)
            .Property("resizeTextForBestFit", &Text::resizeTextForBestFit, &Text::SetResizeTextForBestFit)
            .Property("resizeTextMinSize", &Text::resizeTextMinSize, &Text::SetResizeTextMinSize)
            .Property("resizeTextMaxSize", &Text::resizeTextMaxSize, &Text::SetResizeTextMaxSize);
    });
    module.shutdown.push_back([] {
        FontUpdateTracker::Reset();
        Font::ResetStatics();
    });
}

} // namespace engine
