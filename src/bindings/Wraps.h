#pragma once
// The registration functions of the host classes the tree names. Each class's own layer defines
// its function in Foo_wrap.cpp beside Foo.cpp:
//   void Zor_AppRootWrap::Register(script::Registrar& r) { Zor::Wrap::Class<AppRoot, engine::Behaviour> c(r,
//   "AppRoot"); ... }
// Declaring a function here that is not defined yet is harmless while the tree's entry for it is
// still null (LuaBinder.cpp).
#include "script/Registrar.h"

struct VemoRemoteDebugerWrap {
    static void Register(script::Registrar& r);
};

namespace Zor {

struct Zor_ObjectLoadManagerWrap {
    static void Register(script::Registrar& r);
};
struct Zor_AsyncImageLoadManagerWrap {
    static void Register(script::Registrar& r);
};
struct Zor_AppRootWrap {
    static void Register(script::Registrar& r);
};
struct Zor_UIRootWrap {
    static void Register(script::Registrar& r);
};
struct Zor_PanelLayerEnumWrap {
    static void Register(script::Registrar& r);
};
struct Zor_PanelBehaviourWrap {
    static void Register(script::Registrar& r);
};
struct Zor_UIUtilWrap {
    static void Register(script::Registrar& r);
};
struct Zor_UtilityWrap {
    static void Register(script::Registrar& r);
};
struct Zor_AppConstWrap {
    static void Register(script::Registrar& r);
};
struct Zor_UIItemListWrap {
    static void Register(script::Registrar& r);
};
struct Zor_UIEffectContainerWrap {
    static void Register(script::Registrar& r);
};
struct Zor_UIModelViewWrap {
    static void Register(script::Registrar& r);
};
struct Zor_UrlImageWrap {
    static void Register(script::Registrar& r);
};
struct Zor_AsyncImageWrap {
    static void Register(script::Registrar& r);
};
struct Zor_UIImageDissolveWrap {
    static void Register(script::Registrar& r);
};
struct Zor_QRCodeImageWrap {
    static void Register(script::Registrar& r);
};
struct Zor_ConnectionManagerWrap {
    static void Register(script::Registrar& r);
};
struct Zor_EmojiManagerWrap {
    static void Register(script::Registrar& r);
};
struct Zor_HudSpriteManagerWrap {
    static void Register(script::Registrar& r);
};
struct Zor_RichTextWrap {
    static void Register(script::Registrar& r);
};
struct Zor_UIDragItemWrap {
    static void Register(script::Registrar& r);
};
struct Zor_UIDragButtonWrap {
    static void Register(script::Registrar& r);
};
struct Zor_BattleReportPlayerWrap {
    static void Register(script::Registrar& r);
};
struct Zor_WindowsScriptWrap {
    static void Register(script::Registrar& r);
};
struct Zor_UIScrollListWrap {
    static void Register(script::Registrar& r);
};
struct Zor_SceneLoadEventWrap {
    static void Register(script::Registrar& r);
};
struct Zor_SceneLoadManagerWrap {
    static void Register(script::Registrar& r);
};
struct Zor_ShortCutManagerWrap {
    static void Register(script::Registrar& r);
};
struct Zor_UrlAssetLoadManagerWrap {
    static void Register(script::Registrar& r);
};
struct Zor_MainCameraControllerWrap {
    static void Register(script::Registrar& r);
};
struct Zor_MainCameraMoveWrap {
    static void Register(script::Registrar& r);
};
struct Zor_MainCameraScaleWrap {
    static void Register(script::Registrar& r);
};
struct Zor_HudTextMeshWrap {
    static void Register(script::Registrar& r);
};
struct Zor_HudImageMeshWrap {
    static void Register(script::Registrar& r);
};
struct Zor_HudAsyncImageMeshWrap {
    static void Register(script::Registrar& r);
};
struct Zor_HudEffectMeshWrap {
    static void Register(script::Registrar& r);
};
struct Zor_TextStyleManagerWrap {
    static void Register(script::Registrar& r);
};
struct Zor_TextStyleInfoWrap {
    static void Register(script::Registrar& r);
};
struct Zor_TextStyleWrap {
    static void Register(script::Registrar& r);
};
struct Zor_ScreenPickListenerWrap {
    static void Register(script::Registrar& r);
};
struct Zor_ScreenPickManagerWrap {
    static void Register(script::Registrar& r);
};
struct Zor_CullingManagerWrap {
    static void Register(script::Registrar& r);
};
struct Zor_CullingBehaviourWrap {
    static void Register(script::Registrar& r);
};
struct Zor_HttpGetRequestWrap {
    static void Register(script::Registrar& r);
};
struct Zor_VemoReportOperWrap {
    static void Register(script::Registrar& r);
};
struct Zor_FPSWrap {
    static void Register(script::Registrar& r);
};
struct Zor_BrowserMessagerWrap {
    static void Register(script::Registrar& r);
};
struct Zor_I18NWrap {
    static void Register(script::Registrar& r);
};
struct Zor_PostProcessingWrap {
    static void Register(script::Registrar& r);
};
struct Zor_ClipHoleWrap {
    static void Register(script::Registrar& r);
};
struct Zor_UISpriteGrayWrap {
    static void Register(script::Registrar& r);
};
struct Zor_UIImageBounceWrap {
    static void Register(script::Registrar& r);
};
struct Zor_UIModelRendererWrap {
    static void Register(script::Registrar& r);
};
struct Zor_UIModelViewportWrap {
    static void Register(script::Registrar& r);
};
struct Zor_UICustomButtonWrap {
    static void Register(script::Registrar& r);
};
struct Zor_DynamicShadowPartnerWrap {
    static void Register(script::Registrar& r);
};
struct Zor_UIScrollRectValueSetterWrap {
    static void Register(script::Registrar& r);
};
struct Zor_UIRadarMapWrap {
    static void Register(script::Registrar& r);
};
struct Zor_TyperTextWrap {
    static void Register(script::Registrar& r);
};
struct Zor_AsyncSpriteWrap {
    static void Register(script::Registrar& r);
};
struct Zor_CullingObjectWrap {
    static void Register(script::Registrar& r);
};
struct Zor_CrashReportSetupWrap {
    static void Register(script::Registrar& r);
};
struct Zor_ShaderVariantWarmupManagerWrap {
    static void Register(script::Registrar& r);
};
struct Zor_WorldTileMeshWrap {
    static void Register(script::Registrar& r);
};
struct Zor_UIEventUtilWrap {
    static void Register(script::Registrar& r);
};
struct Zor_SkeletonAssetLoaderWrap {
    static void Register(script::Registrar& r);
};
struct Zor_UIModuleBaseWrap {
    static void Register(script::Registrar& r);
};
struct Zor_HudMeshBaseWrap {
    static void Register(script::Registrar& r);
};
struct Zor_HudLayoutElementWrap {
    static void Register(script::Registrar& r);
};
struct Zor_PanelSubRendererWrap {
    static void Register(script::Registrar& r);
};
struct VEMO_SDKAdapterWrap {
    static void Register(script::Registrar& r);
};

} // namespace Zor
