#pragma once
// The registration functions of the UI toolkit's engine classes and enums, in module Engine (and
// Tween), in the order of the registration tree (LuaBinder.cpp). Each is defined in the file
// named beside it, under src/bindings/engine/; declaring one that is not defined yet is harmless
// while the tree's entry for it is still null.
#include "script/Registrar.h"

namespace Zor {

// ---- Engine: render assets, cameras, their enums
struct Engine_TextureWrap { // Texture_wrap.cpp
    static void Register(script::Registrar& r);
};
struct Engine_Texture2DWrap { // Texture2D_wrap.cpp
    static void Register(script::Registrar& r);
};
struct Engine_RenderTextureWrap { // RenderTexture_wrap.cpp
    static void Register(script::Registrar& r);
};
struct Engine_SpriteWrap { // Sprite_wrap.cpp
    static void Register(script::Registrar& r);
};
struct Engine_MaterialWrap { // Material_wrap.cpp
    static void Register(script::Registrar& r);
};
struct Engine_ShaderWrap { // Shader_wrap.cpp
    static void Register(script::Registrar& r);
};
struct Engine_FontWrap { // Font_wrap.cpp
    static void Register(script::Registrar& r);
};
struct Engine_CameraWrap { // Camera_wrap.cpp
    static void Register(script::Registrar& r);
};
struct Engine_CameraClearFlagsWrap { // RenderEnums_wrap.cpp
    static void Register(script::Registrar& r);
};
struct Engine_RenderTextureFormatWrap { // RenderEnums_wrap.cpp
    static void Register(script::Registrar& r);
};
struct Engine_RenderModeWrap { // ui/LayoutEnums_wrap.cpp
    static void Register(script::Registrar& r);
};
struct Engine_TextAnchorWrap { // ui/TextEnums_wrap.cpp
    static void Register(script::Registrar& r);
};
struct Engine_FontStyleWrap { // ui/TextEnums_wrap.cpp
    static void Register(script::Registrar& r);
};

// ---- Engine: space
struct Engine_RectTransformWrap { // ui/RectTransform_wrap.cpp
    static void Register(script::Registrar& r);
};
struct Engine_RectTransformUtilityWrap { // ui/RectTransformUtility_wrap.cpp
    static void Register(script::Registrar& r);
};
struct Engine_CanvasWrap { // ui/Canvas_wrap.cpp
    static void Register(script::Registrar& r);
};
struct Engine_CanvasGroupWrap { // ui/CanvasGroup_wrap.cpp
    static void Register(script::Registrar& r);
};
// Engine.RectTransform.Axis, Engine.RectTransform.Edge
struct Engine_RectTransformAxisWrap { // ui/LayoutEnums_wrap.cpp
    static void Register(script::Registrar& r);
};
struct Engine_RectTransformEdgeWrap { // ui/LayoutEnums_wrap.cpp
    static void Register(script::Registrar& r);
};

// ---- Engine.UI: classes
struct Engine_CanvasScalerWrap { // ui/CanvasScaler_wrap.cpp
    static void Register(script::Registrar& r);
};
struct Engine_LayoutRebuilderWrap { // ui/LayoutRebuilder_wrap.cpp
    static void Register(script::Registrar& r);
};
struct Engine_GraphicWrap { // ui/Graphic_wrap.cpp
    static void Register(script::Registrar& r);
};
struct Engine_MaskableGraphicWrap { // ui/MaskableGraphic_wrap.cpp
    static void Register(script::Registrar& r);
};
struct Engine_ImageWrap { // ui/Image_wrap.cpp
    static void Register(script::Registrar& r);
};
struct Engine_RawImageWrap { // ui/RawImage_wrap.cpp
    static void Register(script::Registrar& r);
};
struct Engine_TextWrap { // ui/Text_wrap.cpp
    static void Register(script::Registrar& r);
};
struct Engine_BaseMeshEffectWrap { // ui/BaseMeshEffect_wrap.cpp
    static void Register(script::Registrar& r);
};
struct Engine_ShadowWrap { // ui/Shadow_wrap.cpp
    static void Register(script::Registrar& r);
};
struct Engine_OutlineWrap { // ui/Outline_wrap.cpp
    static void Register(script::Registrar& r);
};
struct Engine_VertexHelperWrap { // ui/VertexHelper_wrap.cpp
    static void Register(script::Registrar& r);
};
struct Engine_UIVertexWrap { // ui/UIVertex_wrap.cpp
    static void Register(script::Registrar& r);
};
struct Engine_RectMaskWrap { // ui/RectMask_wrap.cpp
    static void Register(script::Registrar& r);
};
struct Engine_MaskWrap { // ui/Mask_wrap.cpp
    static void Register(script::Registrar& r);
};
struct Engine_GraphicRaycasterWrap { // events/GraphicRaycaster_wrap.cpp
    static void Register(script::Registrar& r);
};
struct Engine_SelectableWrap { // ui/Selectable_wrap.cpp
    static void Register(script::Registrar& r);
};
struct Engine_ButtonWrap { // ui/Button_wrap.cpp
    static void Register(script::Registrar& r);
};
struct Engine_ToggleWrap { // ui/Toggle_wrap.cpp
    static void Register(script::Registrar& r);
};
struct Engine_ToggleGroupWrap { // ui/ToggleGroup_wrap.cpp
    static void Register(script::Registrar& r);
};
struct Engine_SliderWrap { // ui/Slider_wrap.cpp
    static void Register(script::Registrar& r);
};
struct Engine_ScrollbarWrap { // ui/Scrollbar_wrap.cpp
    static void Register(script::Registrar& r);
};
struct Engine_ScrollRectWrap { // ui/ScrollRect_wrap.cpp
    static void Register(script::Registrar& r);
};
struct Engine_InputFieldWrap { // ui/InputField_wrap.cpp
    static void Register(script::Registrar& r);
};
struct Engine_DropdownWrap { // ui/Dropdown_wrap.cpp
    static void Register(script::Registrar& r);
};

// ---- Engine.UI: enums (nested ones in their class's table)
struct Engine_ImageTypeWrap { // ui/Image_wrap.cpp: Image.Type
    static void Register(script::Registrar& r);
};
struct Engine_ImageFillMethodWrap { // ui/Image_wrap.cpp: Image.FillMethod
    static void Register(script::Registrar& r);
};
struct Engine_HorizontalWrapModeWrap { // ui/TextEnums_wrap.cpp
    static void Register(script::Registrar& r);
};
struct Engine_VerticalWrapModeWrap { // ui/TextEnums_wrap.cpp
    static void Register(script::Registrar& r);
};
struct Engine_SelectableTransitionWrap { // ui/Selectable_wrap.cpp: Selectable.Transition
    static void Register(script::Registrar& r);
};
struct Engine_SliderDirectionWrap { // ui/Slider_wrap.cpp: Slider.Direction
    static void Register(script::Registrar& r);
};
struct Engine_ScrollbarDirectionWrap { // ui/Scrollbar_wrap.cpp: Scrollbar.Direction
    static void Register(script::Registrar& r);
};
struct Engine_ScrollRectMovementTypeWrap { // ui/ScrollRect_wrap.cpp: ScrollRect.MovementType
    static void Register(script::Registrar& r);
};
struct Engine_InputFieldContentTypeWrap { // ui/InputField_wrap.cpp: InputField.ContentType
    static void Register(script::Registrar& r);
};
struct Engine_InputFieldLineTypeWrap { // ui/InputField_wrap.cpp: InputField.LineType
    static void Register(script::Registrar& r);
};

// ---- Engine.UI: the controls' event classes and option data (nested in their control's table)
struct Engine_ButtonClickedEventWrap { // ui/ControlEvents_wrap.cpp: Button.ButtonClickedEvent
    static void Register(script::Registrar& r);
};
struct Engine_ToggleEventWrap { // ui/ControlEvents_wrap.cpp: Toggle.ToggleEvent
    static void Register(script::Registrar& r);
};
struct Engine_SliderEventWrap { // ui/ControlEvents_wrap.cpp: Slider.SliderEvent
    static void Register(script::Registrar& r);
};
struct Engine_ScrollEventWrap { // ui/ControlEvents_wrap.cpp: Scrollbar.ScrollEvent
    static void Register(script::Registrar& r);
};
struct Engine_ScrollRectEventWrap { // ui/ControlEvents_wrap.cpp: ScrollRect.ScrollRectEvent
    static void Register(script::Registrar& r);
};
struct Engine_OnChangeEventWrap { // ui/ControlEvents_wrap.cpp: InputField.OnChangeEvent
    static void Register(script::Registrar& r);
};
struct Engine_SubmitEventWrap { // ui/ControlEvents_wrap.cpp: InputField.SubmitEvent
    static void Register(script::Registrar& r);
};
struct Engine_DropdownEventWrap { // ui/ControlEvents_wrap.cpp: Dropdown.DropdownEvent
    static void Register(script::Registrar& r);
};
struct Engine_DropdownOptionDataWrap { // ui/Dropdown_wrap.cpp: Dropdown.OptionData
    static void Register(script::Registrar& r);
};

// ---- Engine.EventSystems
struct Engine_EventSystemWrap { // events/EventSystem_wrap.cpp
    static void Register(script::Registrar& r);
};
struct Engine_BaseEventDataWrap { // events/BaseEventData_wrap.cpp
    static void Register(script::Registrar& r);
};
struct Engine_PointerEventDataWrap { // events/PointerEventData_wrap.cpp
    static void Register(script::Registrar& r);
};
struct Engine_PointerEventDataInputButtonWrap { // events/PointerEventData_wrap.cpp:
                                                // PointerEventData.InputButton
    static void Register(script::Registrar& r);
};
struct Engine_RaycastResultWrap { // events/RaycastResult_wrap.cpp
    static void Register(script::Registrar& r);
};
struct Engine_EventKindWrap { // events/EventKind_wrap.cpp
    static void Register(script::Registrar& r);
};

// ---- Tween (before its TweenCallback constructor)
struct Tween_TweenerWrap { // tween/Tweener_wrap.cpp
    static void Register(script::Registrar& r);
};
struct Tween_TweensWrap { // tween/Tweens_wrap.cpp
    static void Register(script::Registrar& r);
};
struct Tween_EaseWrap { // tween/Ease_wrap.cpp
    static void Register(script::Registrar& r);
};

} // namespace Zor
