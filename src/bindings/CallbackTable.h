#pragma once
// The table of callback types the scripts can make, in registry order.
//
//   ZOR_CALLBACK(position, TypeKey, CppName, "Script.Path", Result, Parameters...)
//
// TypeKey names the factory's members (creator TypeKey, Check_TypeKey, Push_TypeKey, the bridge
// TypeKey_Event) and the constructor function LuaBinder::TypeKey. CppName is the callback's C++ type
// in namespace Zor::Callbacks; the class that invokes it names it, e.g.
//   class AppRoot { public: using OnInitCallback = Zor::Callbacks::AppRoot_OnInitCallback; ... };
// "Script.Path" is the display name and where the constructor lives (its last part is the
// constructor's name, the rest its class or module).
//
// Parameter kinds as C++ types: any -> const script::LuaValue&; scene object -> engine::GameObject*;
// transform -> engine::Transform*; sprite, material and web request -> engine::Object* (pushed by
// run-time class, so a sprite arrives as a sprite); UIDragItem and UIDragButton ->
// engine::Behaviour* (their classes live in the UI layer; pushed by run-time class);
// SceneLoadEvent -> Zor::SceneLoadEvent, an enum declared here with its underlying type and defined
// by the world layer; LuaByteBuffer -> const Zor::LuaByteBuffer& (exactly Length bytes);
// vector2/vector3 -> const engine::Vector2& / const engine::Vector3&.
//
// Positions 1-6 and 17 are the platform types this host offers: actions of nothing, bool, int,
// float, string and Vector2 in the module Callbacks, and the tween completion callback in the
// module Tween. The other platform positions are not offered.
#define ZOR_CALLBACK_TABLE(ZOR_CALLBACK)                                                                     \
    ZOR_CALLBACK(1, Callbacks_Action, Action, "Callbacks.Action", void)                                      \
    ZOR_CALLBACK(2, Callbacks_Action_bool, Action_bool, "Callbacks.Action_bool", void, bool)                 \
    ZOR_CALLBACK(3, Callbacks_Action_int, Action_int, "Callbacks.Action_int", void, int)                     \
    ZOR_CALLBACK(4, Callbacks_Action_float, Action_float, "Callbacks.Action_float", void, float)             \
    ZOR_CALLBACK(5, Callbacks_Action_string, Action_string, "Callbacks.Action_string", void,                 \
                 const std::string&)                                                                         \
    ZOR_CALLBACK(6, Callbacks_Action_Vector2, Action_Vector2, "Callbacks.Action_Vector2", void,              \
                 const engine::Vector2&)                                                                     \
    ZOR_CALLBACK(7, Zor_ObjectLoadCallback, ObjectLoadCallback, "Zor.ObjectLoadCallback", void,              \
                 const script::LuaValue&, engine::GameObject*, const std::string&, const script::LuaValue&)  \
    ZOR_CALLBACK(8, Zor_AsyncImageLoadCallback, AsyncImageLoadCallback, "Zor.AsyncImageLoadCallback", bool,  \
                 engine::Object*, const std::string&, engine::Object*)                                       \
    ZOR_CALLBACK(9, Zor_AppRoot_OnInitCallback, AppRoot_OnInitCallback, "Zor.AppRoot.OnInitCallback", void)  \
    ZOR_CALLBACK(10, Zor_AppRoot_OnStartCallback, AppRoot_OnStartCallback, "Zor.AppRoot.OnStartCallback",    \
                 void)                                                                                       \
    ZOR_CALLBACK(11, Zor_AppRoot_OnUpdateCallback, AppRoot_OnUpdateCallback, "Zor.AppRoot.OnUpdateCallback", \
                 void)                                                                                       \
    ZOR_CALLBACK(12, Zor_AppRoot_OnLateUpdateCallback, AppRoot_OnLateUpdateCallback,                         \
                 "Zor.AppRoot.OnLateUpdateCallback", void)                                                   \
    ZOR_CALLBACK(13, Zor_AppRoot_OnFixedUpdateCallback, AppRoot_OnFixedUpdateCallback,                       \
                 "Zor.AppRoot.OnFixedUpdateCallback", void)                                                  \
    ZOR_CALLBACK(14, Zor_AppRoot_OnDestroyCallback, AppRoot_OnDestroyCallback,                               \
                 "Zor.AppRoot.OnDestroyCallback", void)                                                      \
    ZOR_CALLBACK(15, Zor_AppRoot_OnApplicationFocusCallback, AppRoot_OnApplicationFocusCallback,             \
                 "Zor.AppRoot.OnApplicationFocusCallback", void, bool)                                       \
    ZOR_CALLBACK(16, Zor_UIRoot_OnSafeAreaChangeCallback, UIRoot_OnSafeAreaChangeCallback,                   \
                 "Zor.UIRoot.OnSafeAreaChangeCallback", void)                                                \
    ZOR_CALLBACK(17, Tween_TweenCallback, TweenCallback, "Tween.TweenCallback", void)                        \
    ZOR_CALLBACK(18, LittleGame_OnGameOverCallback, LittleGame_OnGameOverCallback,                           \
                 "LittleGame.OnGameOverCallback", void, const std::string&)                                  \
    ZOR_CALLBACK(19, Zor_SingleItemActivatedCallback, SingleItemActivatedCallback,                           \
                 "Zor.SingleItemActivatedCallback", void, const script::LuaValue&, engine::Transform*, int,  \
                 const script::LuaValue&)                                                                    \
    ZOR_CALLBACK(20, Zor_OnConnectCallback, OnConnectCallback, "Zor.OnConnectCallback", void, int)           \
    ZOR_CALLBACK(21, Zor_OnDisconnectCallback, OnDisconnectCallback, "Zor.OnDisconnectCallback", void, int)  \
    ZOR_CALLBACK(22, Zor_OnMessageCallback, OnMessageCallback, "Zor.OnMessageCallback", void, int,           \
                 std::uint16_t, const Zor::LuaByteBuffer&)                                                   \
    ZOR_CALLBACK(23, Zor_RichText_HlinkClickCallback, RichText_HlinkClickCallback,                           \
                 "Zor.RichText.HlinkClickCallback", void, const std::string&, const std::string&)            \
    ZOR_CALLBACK(24, Zor_UIDragItem_DragBeginCallback, UIDragItem_DragBeginCallback,                         \
                 "Zor.UIDragItem.DragBeginCallback", engine::Transform*, engine::Behaviour*)                 \
    ZOR_CALLBACK(25, Zor_UIDragItem_DragingCallback, UIDragItem_DragingCallback,                             \
                 "Zor.UIDragItem.DragingCallback", void, engine::Behaviour*)                                 \
    ZOR_CALLBACK(26, Zor_UIDragItem_DragEndCallback, UIDragItem_DragEndCallback,                             \
                 "Zor.UIDragItem.DragEndCallback", void, engine::Behaviour*, engine::Behaviour*)             \
    ZOR_CALLBACK(27, Zor_UIDragItem_PointerClickCallback, UIDragItem_PointerClickCallback,                   \
                 "Zor.UIDragItem.PointerClickCallback", void, engine::Behaviour*, const engine::Vector2&)    \
    ZOR_CALLBACK(28, Zor_UIDragButton_DragBeginCallback, UIDragButton_DragBeginCallback,                     \
                 "Zor.UIDragButton.DragBeginCallback", std::string, engine::Behaviour*)                      \
    ZOR_CALLBACK(29, Zor_UIDragButton_DragingCallback, UIDragButton_DragingCallback,                         \
                 "Zor.UIDragButton.DragingCallback", void, engine::Behaviour*, const engine::Vector2&)       \
    ZOR_CALLBACK(30, Zor_UIDragButton_DragEndCallback, UIDragButton_DragEndCallback,                         \
                 "Zor.UIDragButton.DragEndCallback", void, engine::Behaviour*, engine::Behaviour*)           \
    ZOR_CALLBACK(31, Zor_UIDragButton_PointerClickCallback, UIDragButton_PointerClickCallback,               \
                 "Zor.UIDragButton.PointerClickCallback", void, engine::Behaviour*, const engine::Vector2&)  \
    ZOR_CALLBACK(32, Zor_UIDragButton_PointerDownCallback, UIDragButton_PointerDownCallback,                 \
                 "Zor.UIDragButton.PointerDownCallback", void, engine::Behaviour*, const engine::Vector2&)   \
    ZOR_CALLBACK(33, Zor_UIDragButton_PointerUpCallback, UIDragButton_PointerUpCallback,                     \
                 "Zor.UIDragButton.PointerUpCallback", void, engine::Behaviour*, const engine::Vector2&)     \
    ZOR_CALLBACK(34, Zor_WindowsScript_OnReqQuitCallback, WindowsScript_OnReqQuitCallback,                   \
                 "Zor.WindowsScript.OnReqQuitCallback", void)                                                \
    ZOR_CALLBACK(35, Zor_UIScrollList_ScrollValueChangedCallback, UIScrollList_ScrollValueChangedCallback,   \
                 "Zor.UIScrollList.ScrollValueChangedCallback", void, float)                                 \
    ZOR_CALLBACK(36, Zor_SceneLoadManager_OnSceneLoadedEventCallback,                                        \
                 SceneLoadManager_OnSceneLoadedEventCallback,                                                \
                 "Zor.SceneLoadManager.OnSceneLoadedEventCallback", void, Zor::SceneLoadEvent)               \
    ZOR_CALLBACK(37, Zor_SceneLoadManager_OnSceneLoadProgressCallback,                                       \
                 SceneLoadManager_OnSceneLoadProgressCallback,                                               \
                 "Zor.SceneLoadManager.OnSceneLoadProgressCallback", void, float)                            \
    ZOR_CALLBACK(38, Zor_KeyDownCallback, KeyDownCallback, "Zor.KeyDownCallback", void)                      \
    ZOR_CALLBACK(39, Zor_UrlAssetLoadManager_UrlAssetLoadCallback, UrlAssetLoadManager_UrlAssetLoadCallback, \
                 "Zor.UrlAssetLoadManager.UrlAssetLoadCallback", void, int, engine::Object*)                 \
    ZOR_CALLBACK(40, Zor_MainCameraController_OnCameraScaleChangeCallback,                                   \
                 MainCameraController_OnCameraScaleChangeCallback,                                           \
                 "Zor.MainCameraController.OnCameraScaleChangeCallback", void, const engine::Vector3&)       \
    ZOR_CALLBACK(41, Zor_MainCameraController_OnCameraPositionChangeCallback,                                \
                 MainCameraController_OnCameraPositionChangeCallback,                                        \
                 "Zor.MainCameraController.OnCameraPositionChangeCallback", void, const engine::Vector3&)    \
    ZOR_CALLBACK(42, Zor_OnPickCallback, OnPickCallback, "Zor.OnPickCallback", void, const engine::Vector3&) \
    ZOR_CALLBACK(43, Zor_ScreenPickManager_OnClickScreenCallback, ScreenPickManager_OnClickScreenCallback,   \
                 "Zor.ScreenPickManager.OnClickScreenCallback", void, const engine::Vector2&)                \
    ZOR_CALLBACK(44, Zor_ScreenPickManager_OnClickScreenBeginCallback,                                       \
                 ScreenPickManager_OnClickScreenBeginCallback,                                               \
                 "Zor.ScreenPickManager.OnClickScreenBeginCallback", void, const engine::Vector2&)           \
    ZOR_CALLBACK(45, Zor_ScreenPickManager_OnClickScreenEndCallback,                                         \
                 ScreenPickManager_OnClickScreenEndCallback,                                                 \
                 "Zor.ScreenPickManager.OnClickScreenEndCallback", void, const engine::Vector2&)             \
    ZOR_CALLBACK(46, Zor_CullingBehaviour_OnVisibleCallback, CullingBehaviour_OnVisibleCallback,             \
                 "Zor.CullingBehaviour.OnVisibleCallback", void)                                             \
    ZOR_CALLBACK(47, Zor_CullingBehaviour_OnInvisibleCallback, CullingBehaviour_OnInvisibleCallback,         \
                 "Zor.CullingBehaviour.OnInvisibleCallback", void)                                           \
    ZOR_CALLBACK(48, Zor_HttpGetRequest_HttpResponseCallback, HttpGetRequest_HttpResponseCallback,           \
                 "Zor.HttpGetRequest.HttpResponseCallback", void, bool, const std::string&)                  \
    ZOR_CALLBACK(49, VemoRemoteDebuger_OnRunScript, VemoRemoteDebuger_OnRunScript,                           \
                 "VemoRemoteDebuger.OnRunScript", std::string, const std::string&)                           \
    ZOR_CALLBACK(56, Zor_BrowserMessager_OnUrlChangeCallback, BrowserMessager_OnUrlChangeCallback,           \
                 "Zor.BrowserMessager.OnUrlChangeCallback", void)                                            \
    ZOR_CALLBACK(95, Zor_ClipHole_OnClickClipHoleCallback, ClipHole_OnClickClipHoleCallback,                 \
                 "Zor.ClipHole.OnClickClipHoleCallback", void, const script::LuaValue&, engine::Transform*,  \
                 bool)                                                                                       \
    ZOR_CALLBACK(97, VEMO_OnSDKCallback, VEMO_OnSDKCallback, "VEMO.OnSDKCallback", void, const std::string&)
