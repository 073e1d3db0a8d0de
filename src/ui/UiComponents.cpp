#include "ui/UiComponents.h"

#include "engine/core/SerializedFields.h"
#include "engine/core/TypeRegistry.h"
#include "ui/buttons/UIClickAnim.h"
#include "ui/buttons/UICustomButton.h"
#include "ui/buttons/UIEventUtil.h"
#include "ui/buttons/UISound.h"
#include "ui/drag/UIDragButton.h"
#include "ui/drag/UIDragItem.h"
#include "ui/drag/UIDragListener.h"
#include "ui/lists/UIItemList.h"
#include "ui/lists/UIItemListEx.h"
#include "ui/scroll/UIScrollList.h"
#include "ui/scroll/UIScrollRectValueSetter.h"
#include "ui/tutorial/ClipHole.h"
#include "ui/tutorial/ClipImage.h"

namespace Zor {

void RegisterUiComponents() {
    using engine::SerializedFields;
    SerializedFields::Declare<UICustomButton>();
    SerializedFields::Declare<UIClickAnim>();
    SerializedFields::Declare<UISound>();
    SerializedFields::Declare<UIItemList>();
    SerializedFields::Declare<UIItemListEx>();
    SerializedFields::Declare<UIScrollList>();
    SerializedFields::Declare<UIScrollRectValueSetter>();
    SerializedFields::Declare<::ClipImage>();
    engine::TypeRegistry::Register<UIEventUtil>();
    engine::TypeRegistry::Register<ClipHole>();
    engine::TypeRegistry::Register<UIDragButton>();
    engine::TypeRegistry::Register<UIDragItem>();
    engine::TypeRegistry::Register<UIDragListener>();
}

} // namespace Zor
