#include "binder/LuaBinder.h"

#include "bindings/Wraps.h"
#include "bindings/engine/EngineWraps.h"
#include "bindings/engine/ToolkitWraps.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <chrono>
#include <initializer_list>
#include <iterator>

namespace Zor {

namespace {

using RegisterFn = void (*)(script::Registrar&);

// A class of the tree; a null function is a class whose layer is not built yet (skipped). Adding a
// class is replacing its null with its registration function.
struct ClassEntry {
    const char* name;
    RegisterFn registerFn;
};

struct ConstructorEntry {
    const char* name;
    lua_CFunction fn;
};

// The classes of module Zor, in registration order.
constexpr ClassEntry kZorClasses[] = {
    {"ObjectLoadManager", &Zor_ObjectLoadManagerWrap::Register},
    {"AsyncImageLoadManager", &Zor_AsyncImageLoadManagerWrap::Register},
    {"AppRoot", &Zor_AppRootWrap::Register},
    {"UIRoot", &Zor_UIRootWrap::Register},
    {"PanelLayerEnum", &Zor_PanelLayerEnumWrap::Register},
    {"PanelBehaviour", &Zor_PanelBehaviourWrap::Register},
    {"UIUtil", &Zor_UIUtilWrap::Register},
    {"Utility", &Zor_UtilityWrap::Register},
    {"AppConst", &Zor_AppConstWrap::Register},
    // UISlider3D and UIWhirligig3D have no table of their own: scripts get them as UIItemList.
    {"UIItemList", &Zor_UIItemListWrap::Register},
    {"UIEffectContainer", &Zor_UIEffectContainerWrap::Register},
    {"UIModelView", &Zor_UIModelViewWrap::Register},
    {"UrlImage", &Zor_UrlImageWrap::Register},
    {"AsyncImage", &Zor_AsyncImageWrap::Register},
    {"UIImageDissolve", &Zor_UIImageDissolveWrap::Register},
    {"QRCodeImage", &Zor_QRCodeImageWrap::Register},
    {"ConnectionManager", &Zor_ConnectionManagerWrap::Register},
    {"EmojiManager", &Zor_EmojiManagerWrap::Register},
    {"HudSpriteManager", &Zor_HudSpriteManagerWrap::Register},
    {"RichText", &Zor_RichTextWrap::Register},
    {"UIDragItem", &Zor_UIDragItemWrap::Register},
    {"UIDragButton", &Zor_UIDragButtonWrap::Register},
    {"BattleReportPlayer", &Zor_BattleReportPlayerWrap::Register},
    {"WindowsScript", &Zor_WindowsScriptWrap::Register},
    {"UIScrollList", &Zor_UIScrollListWrap::Register},
    {"SceneLoadEvent", &Zor_SceneLoadEventWrap::Register},
    {"SceneLoadManager", &Zor_SceneLoadManagerWrap::Register},
    {"ShortCutManager", &Zor_ShortCutManagerWrap::Register},
    {"UrlAssetLoadManager", &Zor_UrlAssetLoadManagerWrap::Register},
    {"MainCameraController", &Zor_MainCameraControllerWrap::Register},
    {"MainCameraMove", &Zor_MainCameraMoveWrap::Register},
    {"MainCameraScale", &Zor_MainCameraScaleWrap::Register},
    {"HudTextMesh", &Zor_HudTextMeshWrap::Register},
    {"HudImageMesh", &Zor_HudImageMeshWrap::Register},
    {"HudAsyncImageMesh", &Zor_HudAsyncImageMeshWrap::Register},
    {"HudEffectMesh", &Zor_HudEffectMeshWrap::Register},
    {"TextStyleManager", &Zor_TextStyleManagerWrap::Register},
    {"TextStyleInfo", &Zor_TextStyleInfoWrap::Register},
    {"TextStyle", &Zor_TextStyleWrap::Register},
    {"ScreenPickListener", &Zor_ScreenPickListenerWrap::Register},
    {"ScreenPickManager", &Zor_ScreenPickManagerWrap::Register},
    {"CullingManager", &Zor_CullingManagerWrap::Register},
    {"CullingBehaviour", &Zor_CullingBehaviourWrap::Register},
    {"HttpGetRequest", &Zor_HttpGetRequestWrap::Register},
    {"VemoReportOper", &Zor_VemoReportOperWrap::Register},
    {"FPS", &Zor_FPSWrap::Register},
    {"BrowserMessager", &Zor_BrowserMessagerWrap::Register},
    {"I18N", &Zor_I18NWrap::Register},
    {"PostProcessing", &Zor_PostProcessingWrap::Register},
    {"ClipHole", &Zor_ClipHoleWrap::Register},
    {"UISpriteGray", &Zor_UISpriteGrayWrap::Register},
    {"UIImageBounce", &Zor_UIImageBounceWrap::Register},
    {"UIModelRenderer", &Zor_UIModelRendererWrap::Register},
    {"UIModelViewport", &Zor_UIModelViewportWrap::Register},
    {"UICustomButton", &Zor_UICustomButtonWrap::Register},
    {"DynamicShadowPartner", &Zor_DynamicShadowPartnerWrap::Register},
    {"UIScrollRectValueSetter", &Zor_UIScrollRectValueSetterWrap::Register},
    {"UIRadarMap", &Zor_UIRadarMapWrap::Register},
    {"TyperText", &Zor_TyperTextWrap::Register},
    {"AsyncSprite", &Zor_AsyncSpriteWrap::Register},
    {"CullingObject", &Zor_CullingObjectWrap::Register},
    {"CrashReportSetup", &Zor_CrashReportSetupWrap::Register},
    {"ShaderVariantWarmupManager", &Zor_ShaderVariantWarmupManagerWrap::Register},
    {"WorldTileMesh", &Zor_WorldTileMeshWrap::Register},
    {"UIEventUtil", &Zor_UIEventUtilWrap::Register},
    {"SkeletonAssetLoader", &Zor_SkeletonAssetLoaderWrap::Register},
    {"UIModuleBase", &Zor_UIModuleBaseWrap::Register},
    {"HudMeshBase", &Zor_HudMeshBaseWrap::Register},
    {"HudLayoutElement", &Zor_HudLayoutElementWrap::Register},
    {"PanelSubRenderer", &Zor_PanelSubRendererWrap::Register},
};

// The classes of our engine module.
constexpr ClassEntry kEngineClasses[] = {
    {"Object", &Engine_ObjectWrap::Register},
    {"GameObject", &Engine_GameObjectWrap::Register},
    {"Component", &Engine_ComponentWrap::Register},
    {"Behaviour", &Engine_BehaviourWrap::Register},
    {"Transform", &Engine_TransformWrap::Register},
    {"Time", &Engine_TimeWrap::Register},
    {"Application", &Engine_ApplicationWrap::Register},
    {"Screen", &Engine_ScreenWrap::Register},
    {"KeyCode", &Engine_KeyCodeWrap::Register},
    {"Input", &Engine_InputWrap::Register},
    {"Log", &Engine_LogWrap::Register},
    {"PlayerPrefs", &Engine_PlayerPrefsWrap::Register},
};

// The UI toolkit's classes in module Engine, in registration order, one list per part of the
// tree. A class is registered before the entries nested in its table.

// Render assets, cameras and the enums of rendering and text.
constexpr ClassEntry kEngineRenderClasses[] = {
    {"Texture", &Engine_TextureWrap::Register},
    {"Texture2D", &Engine_Texture2DWrap::Register},
    {"RenderTexture", &Engine_RenderTextureWrap::Register},
    {"Sprite", &Engine_SpriteWrap::Register},
    {"Material", &Engine_MaterialWrap::Register},
    {"Shader", &Engine_ShaderWrap::Register},
    {"Font", &Engine_FontWrap::Register},
    {"Camera", &Engine_CameraWrap::Register},
    {"CameraClearFlags", &Engine_CameraClearFlagsWrap::Register},
    {"RenderMode", &Engine_RenderModeWrap::Register},
    {"TextAnchor", &Engine_TextAnchorWrap::Register},
    {"FontStyle", &Engine_FontStyleWrap::Register},
    {"RenderTextureFormat", &Engine_RenderTextureFormatWrap::Register},
};

// Space: rectangles, canvases, canvas groups.
constexpr ClassEntry kEngineSpaceClasses[] = {
    {"RectTransform", &Engine_RectTransformWrap::Register},
    {"RectTransformUtility", &Engine_RectTransformUtilityWrap::Register},
    {"Canvas", &Engine_CanvasWrap::Register},
    {"CanvasGroup", &Engine_CanvasGroupWrap::Register},
};

// A class or enum in the table of the class `owner` (registered before it), or in the current
// module when owner is null.
struct NestedEntry {
    const char* owner;
    const char* name;
    RegisterFn registerFn;
};

constexpr NestedEntry kEngineSpaceNested[] = {
    {"RectTransform", "Axis", &Engine_RectTransformAxisWrap::Register},
    {"RectTransform", "Edge", &Engine_RectTransformEdgeWrap::Register},
};

// Module Engine.UI: the toolkit's components and values.
constexpr ClassEntry kUiClasses[] = {
    {"CanvasScaler", &Engine_CanvasScalerWrap::Register},
    {"LayoutRebuilder", &Engine_LayoutRebuilderWrap::Register},
    {"Graphic", &Engine_GraphicWrap::Register},
    {"MaskableGraphic", &Engine_MaskableGraphicWrap::Register},
    {"Image", &Engine_ImageWrap::Register},
    {"RawImage", &Engine_RawImageWrap::Register},
    {"Text", &Engine_TextWrap::Register},
    {"BaseMeshEffect", &Engine_BaseMeshEffectWrap::Register},
    {"Shadow", &Engine_ShadowWrap::Register},
    {"Outline", &Engine_OutlineWrap::Register},
    {"VertexHelper", &Engine_VertexHelperWrap::Register},
    {"UIVertex", &Engine_UIVertexWrap::Register},
    {"RectMask", &Engine_RectMaskWrap::Register},
    {"Mask", &Engine_MaskWrap::Register},
    {"GraphicRaycaster", &Engine_GraphicRaycasterWrap::Register},
    {"Selectable", &Engine_SelectableWrap::Register},
    {"Button", &Engine_ButtonWrap::Register},
    {"Toggle", &Engine_ToggleWrap::Register},
    {"ToggleGroup", &Engine_ToggleGroupWrap::Register},
    {"Slider", &Engine_SliderWrap::Register},
    {"Scrollbar", &Engine_ScrollbarWrap::Register},
    {"ScrollRect", &Engine_ScrollRectWrap::Register},
    {"InputField", &Engine_InputFieldWrap::Register},
    {"Dropdown", &Engine_DropdownWrap::Register},
};

// Module Engine.UI: enums.
constexpr NestedEntry kUiEnums[] = {
    {"Image", "Type", &Engine_ImageTypeWrap::Register},
    {"Image", "FillMethod", &Engine_ImageFillMethodWrap::Register},
    {nullptr, "HorizontalWrapMode", &Engine_HorizontalWrapModeWrap::Register},
    {nullptr, "VerticalWrapMode", &Engine_VerticalWrapModeWrap::Register},
    {"Selectable", "Transition", &Engine_SelectableTransitionWrap::Register},
    {"Slider", "Direction", &Engine_SliderDirectionWrap::Register},
    {"Scrollbar", "Direction", &Engine_ScrollbarDirectionWrap::Register},
    {"ScrollRect", "MovementType", &Engine_ScrollRectMovementTypeWrap::Register},
    {"InputField", "ContentType", &Engine_InputFieldContentTypeWrap::Register},
    {"InputField", "LineType", &Engine_InputFieldLineTypeWrap::Register},
};

// Module Engine.UI: the controls' event classes and the drop-down's option data.
constexpr NestedEntry kUiEvents[] = {
    {"Button", "ButtonClickedEvent", &Engine_ButtonClickedEventWrap::Register},
    {"Toggle", "ToggleEvent", &Engine_ToggleEventWrap::Register},
    {"Slider", "SliderEvent", &Engine_SliderEventWrap::Register},
    {"Scrollbar", "ScrollEvent", &Engine_ScrollEventWrap::Register},
    {"ScrollRect", "ScrollRectEvent", &Engine_ScrollRectEventWrap::Register},
    {"InputField", "OnChangeEvent", &Engine_OnChangeEventWrap::Register},
    {"InputField", "SubmitEvent", &Engine_SubmitEventWrap::Register},
    {"Dropdown", "DropdownEvent", &Engine_DropdownEventWrap::Register},
    {"Dropdown", "OptionData", &Engine_DropdownOptionDataWrap::Register},
};

// Module Engine.EventSystems.
constexpr ClassEntry kEventSystemsClasses[] = {
    {"EventSystem", &Engine_EventSystemWrap::Register},
    {"BaseEventData", &Engine_BaseEventDataWrap::Register},
    {"PointerEventData", &Engine_PointerEventDataWrap::Register},
    {"RaycastResult", &Engine_RaycastResultWrap::Register},
    {"EventKind", &Engine_EventKindWrap::Register},
};

constexpr NestedEntry kEventSystemsNested[] = {
    {"PointerEventData", "InputButton", &Engine_PointerEventDataInputButtonWrap::Register},
};

// Module Tween, before its constructor.
constexpr ClassEntry kTweenClasses[] = {
    {"Tweener", &Tween_TweenerWrap::Register},
    {"Tweens", &Tween_TweensWrap::Register},
    {"Ease", &Tween_EaseWrap::Register},
};

void RegisterClasses(script::Registrar& r, std::initializer_list<ClassEntry> entries) {
    for (const ClassEntry& e : entries) {
        if (e.registerFn) {
            e.registerFn(r);
        }
    }
}

template <std::size_t N> void RegisterClasses(script::Registrar& r, const ClassEntry (&entries)[N]) {
    for (const ClassEntry& e : entries) {
        if (e.registerFn) {
            e.registerFn(r);
        }
    }
}

template <std::size_t N> void RegisterNested(script::Registrar& r, const NestedEntry (&entries)[N]) {
    for (const NestedEntry& e : entries) {
        if (!e.registerFn) {
            continue;
        }
        if (e.owner) {
            r.BeginModule(e.owner);
            e.registerFn(r);
            r.EndModule();
        } else {
            e.registerFn(r);
        }
    }
}

template <typename Entry, std::size_t N> bool AnyRegistered(const Entry (&entries)[N]) {
    return std::any_of(std::begin(entries), std::end(entries), [](const Entry& e) { return e.registerFn; });
}

void RegisterConstructors(script::Registrar& r, std::initializer_list<ConstructorEntry> entries) {
    for (const ConstructorEntry& e : entries) {
        r.RegFunction(e.name, e.fn);
    }
}

// A module (or the table of the class of that name) holding constructors.
void ConstructorModule(script::Registrar& r, const char* module,
                       std::initializer_list<ConstructorEntry> entries) {
    r.BeginModule(module);
    RegisterConstructors(r, entries);
    r.EndModule();
}

} // namespace

void LuaBinder::Bind(script::LuaState& state) {
    auto start = std::chrono::steady_clock::now();
    script::Registrar r(state);
    r.BeginModule(nullptr);
    RegisterClasses(r, {{"VemoRemoteDebuger", &VemoRemoteDebugerWrap::Register}});

    r.BeginModule("Zor");
    RegisterClasses(r, kZorClasses);
    RegisterConstructors(r, {{"ObjectLoadCallback", &Zor_ObjectLoadCallback},
                             {"AsyncImageLoadCallback", &Zor_AsyncImageLoadCallback},
                             {"SingleItemActivatedCallback", &Zor_SingleItemActivatedCallback},
                             {"OnConnectCallback", &Zor_OnConnectCallback},
                             {"OnDisconnectCallback", &Zor_OnDisconnectCallback},
                             {"OnMessageCallback", &Zor_OnMessageCallback},
                             {"KeyDownCallback", &Zor_KeyDownCallback},
                             {"OnPickCallback", &Zor_OnPickCallback}});
    ConstructorModule(r, "AppRoot",
                      {{"OnInitCallback", &Zor_AppRoot_OnInitCallback},
                       {"OnStartCallback", &Zor_AppRoot_OnStartCallback},
                       {"OnUpdateCallback", &Zor_AppRoot_OnUpdateCallback},
                       {"OnLateUpdateCallback", &Zor_AppRoot_OnLateUpdateCallback},
                       {"OnFixedUpdateCallback", &Zor_AppRoot_OnFixedUpdateCallback},
                       {"OnDestroyCallback", &Zor_AppRoot_OnDestroyCallback},
                       {"OnApplicationFocusCallback", &Zor_AppRoot_OnApplicationFocusCallback}});
    ConstructorModule(r, "UIRoot", {{"OnSafeAreaChangeCallback", &Zor_UIRoot_OnSafeAreaChangeCallback}});
    ConstructorModule(r, "RichText", {{"HlinkClickCallback", &Zor_RichText_HlinkClickCallback}});
    ConstructorModule(r, "UIDragItem",
                      {{"DragBeginCallback", &Zor_UIDragItem_DragBeginCallback},
                       {"DragingCallback", &Zor_UIDragItem_DragingCallback},
                       {"DragEndCallback", &Zor_UIDragItem_DragEndCallback},
                       {"PointerClickCallback", &Zor_UIDragItem_PointerClickCallback}});
    ConstructorModule(r, "UIDragButton",
                      {{"DragBeginCallback", &Zor_UIDragButton_DragBeginCallback},
                       {"DragingCallback", &Zor_UIDragButton_DragingCallback},
                       {"DragEndCallback", &Zor_UIDragButton_DragEndCallback},
                       {"PointerClickCallback", &Zor_UIDragButton_PointerClickCallback},
                       {"PointerDownCallback", &Zor_UIDragButton_PointerDownCallback},
                       {"PointerUpCallback", &Zor_UIDragButton_PointerUpCallback}});
    ConstructorModule(r, "WindowsScript", {{"OnReqQuitCallback", &Zor_WindowsScript_OnReqQuitCallback}});
    ConstructorModule(r, "UIScrollList",
                      {{"ScrollValueChangedCallback", &Zor_UIScrollList_ScrollValueChangedCallback}});
    ConstructorModule(r, "SceneLoadManager",
                      {{"OnSceneLoadedEventCallback", &Zor_SceneLoadManager_OnSceneLoadedEventCallback},
                       {"OnSceneLoadProgressCallback", &Zor_SceneLoadManager_OnSceneLoadProgressCallback}});
    ConstructorModule(r, "UrlAssetLoadManager",
                      {{"UrlAssetLoadCallback", &Zor_UrlAssetLoadManager_UrlAssetLoadCallback}});
    ConstructorModule(
        r, "MainCameraController",
        {{"OnCameraScaleChangeCallback", &Zor_MainCameraController_OnCameraScaleChangeCallback},
         {"OnCameraPositionChangeCallback", &Zor_MainCameraController_OnCameraPositionChangeCallback}});
    ConstructorModule(r, "ScreenPickManager",
                      {{"OnClickScreenCallback", &Zor_ScreenPickManager_OnClickScreenCallback},
                       {"OnClickScreenBeginCallback", &Zor_ScreenPickManager_OnClickScreenBeginCallback},
                       {"OnClickScreenEndCallback", &Zor_ScreenPickManager_OnClickScreenEndCallback}});
    ConstructorModule(r, "CullingBehaviour",
                      {{"OnVisibleCallback", &Zor_CullingBehaviour_OnVisibleCallback},
                       {"OnInvisibleCallback", &Zor_CullingBehaviour_OnInvisibleCallback}});
    ConstructorModule(r, "HttpGetRequest",
                      {{"HttpResponseCallback", &Zor_HttpGetRequest_HttpResponseCallback}});
    ConstructorModule(r, "BrowserMessager",
                      {{"OnUrlChangeCallback", &Zor_BrowserMessager_OnUrlChangeCallback}});
    ConstructorModule(r, "ClipHole", {{"OnClickClipHoleCallback", &Zor_ClipHole_OnClickClipHoleCallback}});
    r.EndModule();

    r.BeginModule("Engine");
    RegisterClasses(r, kEngineClasses);
    r.BeginModule("Networking");
    RegisterClasses(r, {{"WebRequest", &Engine_WebRequestWrap::Register}});
    r.EndModule();
    // The UI toolkit; a module none of whose classes is registered is not made.
    RegisterClasses(r, kEngineRenderClasses);
    RegisterClasses(r, kEngineSpaceClasses);
    RegisterNested(r, kEngineSpaceNested);
    if (AnyRegistered(kUiClasses) || AnyRegistered(kUiEnums) || AnyRegistered(kUiEvents)) {
        r.BeginModule("UI");
        RegisterClasses(r, kUiClasses);
        RegisterNested(r, kUiEnums);
        RegisterNested(r, kUiEvents);
        r.EndModule();
    }
    if (AnyRegistered(kEventSystemsClasses) || AnyRegistered(kEventSystemsNested)) {
        r.BeginModule("EventSystems");
        RegisterClasses(r, kEventSystemsClasses);
        RegisterNested(r, kEventSystemsNested);
        r.EndModule();
    }
    r.EndModule();

    r.BeginModule("Tween");
    RegisterClasses(r, kTweenClasses);
    RegisterConstructors(r, {{"TweenCallback", &Tween_TweenCallback}});
    r.EndModule();

    r.BeginModule("VEMO");
    RegisterClasses(r, {{"SDKAdapter", &VEMO_SDKAdapterWrap::Register}});
    RegisterConstructors(r, {{"OnSDKCallback", &VEMO_OnSDKCallback}});
    r.EndModule();

    ConstructorModule(r, "Callbacks",
                      {{"Action", &Callbacks_Action},
                       {"Action_bool", &Callbacks_Action_bool},
                       {"Action_int", &Callbacks_Action_int},
                       {"Action_float", &Callbacks_Action_float},
                       {"Action_string", &Callbacks_Action_string},
                       {"Action_Vector2", &Callbacks_Action_Vector2}});
    ConstructorModule(r, "LittleGame", {{"OnGameOverCallback", &LittleGame_OnGameOverCallback}});
    ConstructorModule(r, "VemoRemoteDebuger", {{"OnRunScript", &VemoRemoteDebuger_OnRunScript}});
    r.EndModule();

    float seconds = std::chrono::duration<float>(std::chrono::steady_clock::now() - start).count();
    engine::Log::Info("Register lua type cost time: {0}", seconds);
}

} // namespace Zor
