#pragma once
// The records of a style template, on the template's root object.
#include "engine/core/Component.h"
#include "engine/core/SerializedFields.h"
#include "ui/textstyle/TextStyleInfo.h"

#include <vector>

namespace Zor {

class TextStyleList final : public engine::Component {
    ZOR_OBJECT(TextStyleList, engine::Component, "Zor.TextStyleList")
public:
    std::vector<TextStyleInfo> _textStyleList;

    // The first record with that id, else a new record with the defaults.
    TextStyleInfo FindTextStyle(int id) const;
    const std::vector<TextStyleInfo>& GetAllTextStyleInfos() const { return _textStyleList; }

    static void DeclareFields(engine::SerializedFields::Declarer<TextStyleList>& f) {
        f.Field("_textStyleList", &TextStyleList::_textStyleList);
    }
};

} // namespace Zor
