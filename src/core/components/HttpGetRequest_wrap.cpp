// Zor.HttpGetRequest for the scripts (Zor.HttpGetRequest.HttpResponseCallback is added by the
// registration tree).
#include "bindings/Wrap.h"
#include "bindings/Wraps.h"
#include "core/components/HttpGetRequest.h"

namespace Zor {

void Zor_HttpGetRequestWrap::Register(script::Registrar& r) {
    Wrap::Class<HttpGetRequest, engine::Behaviour>(r, "HttpGetRequest")
        .Method<&HttpGetRequest::GetRequest>("GetRequest")
        .Eq()
        .ToString();
}

} // namespace Zor
