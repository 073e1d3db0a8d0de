#pragma once
// An item list that templates name as a 3D slider: every behaviour is UIItemList's. Scripts reach
// it as a Zor.UIItemList (the registration tree has no table of its own for it).
#include "ui/lists/UIItemList.h"

namespace Zor {

class UISlider3D : public UIItemList {
    ZOR_OBJECT(UISlider3D, UIItemList, "Zor.UISlider3D")
};

} // namespace Zor
