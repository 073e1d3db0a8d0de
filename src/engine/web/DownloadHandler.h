#pragma once
// Where a web request puts the body it receives. The request calls Begin once the response
// headers are in, ReceiveData for each piece of the body, then Complete with whether the
// transfer succeeded (a network or HTTP error, an abort or a write failure is a failure).
// Every call happens on the thread that polls the request (the main thread for the engine's
// requests). A handler may go on working on the body after Complete(true), off that thread (a
// large bundle decoding): while Completing() says so, the request stays in progress, and the
// system asks again at each poll.
#include <cstddef>
#include <cstdint>
#include <string>

namespace engine {

class DownloadHandler {
public:
    virtual ~DownloadHandler() = default;

    // expectedLength: the announced body length, -1 when unknown.
    virtual void Begin(std::int64_t expectedLength) { (void)expectedLength; }
    // False stops the transfer with an error (the text from error()).
    virtual bool ReceiveData(const std::uint8_t* data, std::size_t length) = 0;
    virtual void Complete(bool success) { (void)success; }
    // True while the work that Complete(true) started goes on; once it turns false the handler is
    // through (with error() set when that work failed).
    virtual bool Completing() { return false; }

    // Set by a handler that failed in ReceiveData or Complete (write error, decode error).
    const std::string& error() const { return error_; }
    bool isDone() const { return done_; }

protected:
    void SetError(std::string text) { error_ = std::move(text); }

private:
    friend class WebRequest;
    std::string error_;
    bool done_ = false;
};

} // namespace engine
