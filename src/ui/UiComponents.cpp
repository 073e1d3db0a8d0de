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
#include "ui/buttons/ButtonEx.h"
#include "ui/buttons/ToggleEx.h"
#include "ui/buttons/UIClickAnim.h"
#include "ui/buttons/UICustomButton.h"
#include "ui/buttons/UIEventUtil.h"
#include "ui/buttons/UISound.h"
#include "ui/drag/UIDragButton.h"
#include "ui/drag/UIDragItem.h"
#include "ui/drag/UIDragListener.h"
#include "ui/imagefx/ImageSloping.h"
#include "ui/imagefx/ImageTileSpace.h"
#include "ui/imagefx/NoneRectangleImage.h"
#include "ui/imagefx/SmoothImageSwitcher.h"
#include "ui/imagefx/TextureMask.h"
#include "ui/imagefx/UIExternImage.h"
#include "ui/imagefx/UIIgnoreGray.h"
#include "ui/imagefx/UIImageBounce.h"
#include "ui/imagefx/UIImageDissolve.h"
#include "ui/imagefx/UIImageTransition.h"
#include "ui/imagefx/UISpriteGray.h"
#include "ui/lists/UIItemList.h"
#include "ui/lists/UIItemListEx.h"
#include "ui/lists/UISlider3D.h"
#include "ui/lists/UIWhirligig3D.h"
#include "ui/model/ModelComponents.h"
#include "ui/richtext/EmojiManager.h"
#include "ui/richtext/RichText.h"
#include "ui/richtext/RichTextProgram.h"
#include "ui/scroll/UIScrollList.h"
#include "ui/scroll/UIScrollRectValueSetter.h"
#include "ui/textstyle/TextStyleComponents.h"
#include "ui/tutorial/ClipHole.h"
#include "ui/tutorial/ClipImage.h"
#include "ui/tutorial/ClipMaskShader.h"
#include "ui/widgets/QRCodeImage.h"
#include "ui/widgets/UIRadarMap.h"
#include "ui/widgets/VideoPlayerPartner.h"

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
    engine::Engine::RegisterModule(
        {"tutorial mask", [](engine::Engine&) { ClipMaskShader::Register(); }, {}, {}});
    SerializedFields::Declare<UICustomButton>();
    SerializedFields::Declare<UIClickAnim>();
    SerializedFields::Declare<UISound>();
    SerializedFields::Declare<UIItemList>();
    SerializedFields::Declare<UIItemListEx>();
    // Their stored fields are UIItemList's.
    engine::TypeRegistry::Register<UISlider3D>();
    engine::TypeRegistry::Register<UIWhirligig3D>();
    SerializedFields::Declare<UIScrollList>();
    SerializedFields::Declare<UIScrollRectValueSetter>();
    SerializedFields::Declare<::ClipImage>();
    engine::TypeRegistry::Register<UIEventUtil>();
    engine::TypeRegistry::Register<ClipHole>();
    engine::TypeRegistry::Register<UIDragButton>();
    engine::TypeRegistry::Register<UIDragItem>();
    engine::TypeRegistry::Register<UIDragListener>();
    SerializedFields::Declare<ButtonEx>();
    SerializedFields::Declare<ToggleEx>();
    RegisterTextStyleComponents();
    // Rich text and emoji; the rich-text shader's program is installed in every engine.
    SerializedFields::Declare<EmojiManager>(
        [](auto& f) { f.Field("_emojiFrameTime", &EmojiManager::_emojiFrameTime); });
    SerializedFields::Declare<RichText>([](auto& f) {
        f.Field("_text", &RichText::_text)
            .Field("_emojiSizeMode", &RichText::_emojiSizeMode)
            .Field("_customEmojiHeight", &RichText::_customEmojiHeight)
            .Field("_emojiOffset", &RichText::_emojiOffset)
            .Field("_underlineOffset", &RichText::_underlineOffset)
            .Field("_underlineWeight", &RichText::_underlineWeight)
            .Field("_emojiPattern", &RichText::_emojiPattern)
            .Field("_hrefPattern", &RichText::_hrefPattern);
    });
    engine::Engine::RegisterModule(
        {"richtext", [](engine::Engine&) { RichTextProgram::Register(); }, {}, {}});
    // Image effects and small widgets; the bounce pool belongs to one engine's run.
    SerializedFields::Declare<UISpriteGray>();
    engine::TypeRegistry::Register<UIIgnoreGray>();
    SerializedFields::Declare<UIImageBounce>();
    SerializedFields::Declare<UIImageDissolve>();
    SerializedFields::Declare<UIImageTransition>();
    SerializedFields::Declare<SmoothImageSwitcher>();
    engine::TypeRegistry::Register<TextureMask>();
    SerializedFields::Declare<NoneRectangleImage>([](auto&) {});
    SerializedFields::Declare<ImageSloping>();
    SerializedFields::Declare<ImageTileSpace>();
    SerializedFields::Declare<UIExternImage>();
    SerializedFields::Declare<UIRadarMap>();
    SerializedFields::Declare<QRCodeImage>();
    SerializedFields::Declare<VideoPlayerPartner>();
    engine::Engine::RegisterModule({"imagefx", {}, {}, [] {
                                        UIImageBounce::ResetPool();
                                    }});
    RegisterModelComponents();
}

} // namespace Zor
