#include "ui/UIModuleBase.h"

#include "engine/core/Transform.h"

namespace Zor {

void UIModuleBase::ToTop() {
    transform()->SetAsLastSibling();
}

void UIModuleBase::ToBottom() {
    transform()->SetAsFirstSibling();
}

} // namespace Zor
