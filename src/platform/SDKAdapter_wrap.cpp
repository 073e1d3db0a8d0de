// VEMO.SDKAdapter for the scripts: the commands out, the share texts and the inbound handler
// (VEMO.OnSDKCallback is made by the registration tree).
#include "bindings/Wrap.h"
#include "bindings/Wraps.h"
#include "platform/SDKAdapter.h"

namespace Zor {

void VEMO_SDKAdapterWrap::Register(script::Registrar& r) {
    using VEMO::SDKAdapter;
    Wrap::Class<SDKAdapter, engine::Behaviour>(r, "SDKAdapter")
        .Method<&SDKAdapter::SendCommand>("SendCommand")
        .Method<&SDKAdapter::SumbmitEvent>("SumbmitEvent")
        .Eq()
        .ToString()
        .Var<&SDKAdapter::SUBMIT_EVENT>("SUBMIT_EVENT")
        .Var<&SDKAdapter::Instance>("Instance")
        .Var<&SDKAdapter::WX_SHARE_TITLE>("WX_SHARE_TITLE")
        .Var<&SDKAdapter::WX_SHARE_IMAGE_URL>("WX_SHARE_IMAGE_URL")
        .Var<&SDKAdapter::WX_SHARE_IMAGE_URL_ID>("WX_SHARE_IMAGE_URL_ID")
        .Var<&SDKAdapter::onMessage>("onMessage");
}

} // namespace Zor
