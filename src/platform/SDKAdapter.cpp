#include "platform/SDKAdapter.h"

#include "core/util/Utility.h"

#include <nlohmann/json.hpp>

namespace VEMO {

SDKAdapter::SDKAdapter() {
    Instance = this;
}

void SDKAdapter::Start() {
    try {
        _javaSdkAdapter.emplace(JAVA_BRIDGE_CLASS);
        engine::Log::Info("{0}", _javaSdkAdapter->ToString());
    } catch (const std::exception&) {
        _javaSdkAdapter.reset(); // no Java runtime or no bridge class: commands are dropped
    }
}

void SDKAdapter::SendCommand(int cmd, const std::string& strParams) {
    if (_javaSdkAdapter) {
        _javaSdkAdapter->CallStatic("onCommand", cmd, strParams);
    }
}

void SDKAdapter::SumbmitEvent(int eventId) {
    toJsonData = SDKJsonData{};
    toJsonData.eventID = std::to_string(eventId);
    SendCommand(SUBMIT_EVENT, toJsonData.ToJson());
}

std::string SDKAdapter::DescribeMessage(const std::string& msg) {
    std::string kind = "text";
    const auto j = nlohmann::json::parse(msg, nullptr, false);
    if (!j.is_discarded()) {
        kind = "json";
        if (j.is_object()) {
            for (const char* key : {"cmd", "type", "event"}) {
                auto it = j.find(key);
                if (it != j.end() && (it->is_string() || it->is_number())) {
                    kind = it->is_string() ? it->get<std::string>() : it->dump();
                    kind = kind.substr(0, 32);
                    break;
                }
            }
        }
    }
    return "(" + std::to_string(msg.size()) + " bytes, " + kind + ")";
}

void SDKAdapter::OnSDKMessage(const std::string& msg) {
    engine::Log::Info("OnMessage: msg = {0}", DescribeMessage(msg));
    _msgList.PushBack(msg);
}

bool SDKAdapter::ReceiveMessage(std::string_view method, const engine::MessageValue& value) {
    if (method != "OnSDKMessage") {
        return false;
    }
    const auto* text = std::get_if<std::string>(&value);
    OnSDKMessage(text ? *text : std::string());
    return true;
}

void SDKAdapter::Update() {
    while (!_msgList.Empty()) {
        std::string msg = _msgList.PopFront();
        onMessage(msg); // none drops it
    }
}

void SDKAdapter::OnDestroy() {
    Zor::Utility::DestoryDelegate(onMessage.Erased());
    onMessage = nullptr;
}

} // namespace VEMO
