#include "ui/textstyle/TextStyleList.h"

#include <algorithm>

namespace Zor {

TextStyleInfo TextStyleList::FindTextStyle(int id) const {
    auto it = std::find_if(_textStyleList.begin(), _textStyleList.end(),
                           [id](const TextStyleInfo& info) { return info.id == id; });
    return it != _textStyleList.end() ? *it : TextStyleInfo{};
}

} // namespace Zor
