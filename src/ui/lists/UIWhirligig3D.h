#pragma once
// An item list that templates name as a 3D whirligig: every behaviour is UIItemList's. Scripts
// reach it as a Zor.UIItemList (the registration tree has no table of its own for it).
#include "ui/lists/UIItemList.h"

namespace Zor {

class UIWhirligig3D : public UIItemList {
    ZOR_OBJECT(UIWhirligig3D, UIItemList, "Zor.UIWhirligig3D")
};

} // namespace Zor
