#pragma once
// The bridge between the host (and its scripts) and the platform SDK on Android.
//
// Outbound, SendCommand calls the static "onCommand"(int, string) of the SDK's Java bridge
// class; without a Java runtime (desktop, WebGL) there is no class and commands are dropped.
// Inbound, the SDK's Java side sends the engine message "OnSDKMessage" with a text to the scene
// object that carries the bridge; the text waits in a ring of 100 slots (99 messages) and goes
// to the scripts' onMessage in the bridge's next update, in arrival order.
//
// Inbound texts can carry login tokens or order data, so the log shows only their length and
// kind, never their contents.
#include "base/RingBuffer.h"
#include "bindings/Callbacks.h"
#include "engine/core/Component.h"
#include "engine/platform/JavaRuntime.h"
#include "platform/SDKJsonData.h"

#include <optional>
#include <string>

namespace VEMO {

// (msg: string), no result.
using OnSDKCallback = Zor::Callbacks::VEMO_OnSDKCallback;

class SDKAdapter : public engine::Behaviour {
    ZOR_OBJECT(SDKAdapter, engine::Behaviour, "VEMO.SDKAdapter")
public:
    static inline int SUBMIT_EVENT = 115;
    // The most recently created bridge; reads as null once it is destroyed.
    static inline engine::Ref<SDKAdapter> Instance;
    static inline std::string WX_SHARE_TITLE;
    static inline std::string WX_SHARE_IMAGE_URL;
    static inline std::string WX_SHARE_IMAGE_URL_ID;
    // The SDK's Java bridge class.
    static inline std::string JAVA_BRIDGE_CLASS = "com.vemo.sdk.VemoSDKBridge";
    static constexpr int MessageRingSlots = 100;

    OnSDKCallback onMessage;

    SDKAdapter();

    void SendCommand(int cmd, const std::string& strParams);
    void SumbmitEvent(int eventId);
    // The engine message handler.
    void OnSDKMessage(const std::string& msg);

    bool hasJavaBridge() const { return _javaSdkAdapter.has_value(); }
    int waitingMessages() const { return _msgList.Size(); }

    // "(<n> bytes, <kind>)": what the log shows of an inbound text. The kind is the "cmd",
    // "type" or "event" member of a JSON object, "json" for other JSON, else "text".
    static std::string DescribeMessage(const std::string& msg);

    bool ReceiveMessage(std::string_view method, const engine::MessageValue& value) override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    std::optional<engine::AndroidJavaClass> _javaSdkAdapter;
    Zor::RingBuffer<std::string> _msgList{MessageRingSlots};
    SDKJsonData toJsonData;
};

} // namespace VEMO
