#pragma once
// One HTTP GET per call for the scripts, run as a routine on this component. The answer reaches
// the callback in a later frame: (true, body) or (false, error text); a request that takes
// longer than timeoutMilliseconds fails with the time-out's error text. Calls may overlap.
#include "bindings/Callbacks.h"
#include "engine/core/Component.h"

#include <string>

namespace Zor {

class HttpGetRequest : public engine::Behaviour {
    ZOR_OBJECT(HttpGetRequest, engine::Behaviour, "Zor.HttpGetRequest")
public:
    using HttpResponseCallback = Callbacks::HttpGetRequest_HttpResponseCallback;

    // A stalled server must not keep a request (and its routine) alive for ever.
    long timeoutMilliseconds = 30000;

    // Requests still running when the component is destroyed end with their routines (no answer).
    void GetRequest(const std::string& url, HttpResponseCallback rspCallback);

    // Requests started and not yet answered.
    int pendingCount() const { return _pending; }

private:
    engine::Routine CoGetRequest(std::string url, HttpResponseCallback rspCallback);

    int _pending = 0;
};

} // namespace Zor
