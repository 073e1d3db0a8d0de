#include "ui/UiComponents.h"

#include "engine/core/Engine.h"
#include "engine/core/SerializedFields.h"
#include "engine/core/TypeRegistry.h"
#include "ui/PanelBehaviour.h"
#include "ui/PanelBehaviourEx.h"
#include "ui/PanelSubRenderer.h"
#include "ui/UILayerFitter.h"
#include "ui/UIModuleBase.h"
#include "ui/UIRoot.h"
#include "ui/UISubCanvas.h"
#include "ui/buttons/UIClickAnim.h"
#include "ui/buttons/UICustomButton.h"
#include "ui/buttons/UIEventUtil.h"
#include "ui/buttons/UISound.h"
#include "ui/drag/UIDragButton.h"
#include "ui/drag/UIDragItem.h"
#include "ui/drag/UIDragListener.h"
#include "ui/lists/UIItemList.h"
#include "ui/lists/UIItemListEx.h"
#include "ui/model/ModelComponents.h"
#include "ui/scroll/UIScrollList.h"
#include "ui/scroll/UIScrollRectValueSetter.h"
#include "ui/tutorial/ClipHole.h"
#include "ui/tutorial/ClipImage.h"

namespace Zor {

void RegisterUiComponents() {
    using engine::SerializedFields;
    engine::TypeRegistry::Register<UIModuleBase>();
    SerializedFields::Declare<UIRoot>([](auto& f) { f.Field("_uiCamera", &UIRoot::_uiCamera); });
    SerializedFields::Declare<PanelBehaviour>([](auto& f) {
        f.Field("_panelLayer", &PanelBehaviour::_panelLayer)
            .Field("_animType", &PanelBehaviour::_animType)
            .Field("_animTime", &PanelBehaviour::_animTime)
            .Field("_useBackBlur", &PanelBehaviour::_useBackBlur)
            .Field("_fitSafeArea", &PanelBehaviour::_fitSafeArea);
    });
    SerializedFields::Declare<PanelBehaviourEx>([](auto& f) {
        f.Field("_camera", &PanelBehaviourEx::_camera)
            .Field("_canvas", &PanelBehaviourEx::_canvas)
            .Field("_panelLayer", &PanelBehaviourEx::_panelLayer);
    });
    engine::TypeRegistry::Register<PanelSubRenderer>();
    SerializedFields::Declare<UISubCanvas>(
        [](auto& f) { f.Field("_sortingOrderOffset", &UISubCanvas::_sortingOrderOffset); });
    SerializedFields::Declare<UILayerFitter>(
        [](auto& f) { f.Field("_sortingOrderOffset", &UILayerFitter::_sortingOrderOffset); });
    // The allocators and counters belong to one engine's run.
    engine::Engine::RegisterModule({"panels", {}, {}, [] {
                                        PanelBehaviour::ResetAllocators();
                                        PanelBehaviourEx::ResetStatics();
                                    }});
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
    RegisterModelComponents();
}

} // namespace Zor
