/*
 * Answers each request with a transfer that holds a finished response and releases it once the
 * clock reaches its due time, so a test controls the wait by moving the clock.
 */
#include "backends/headless/ScriptedHttp.h"

#include "platform/Clock.h"

namespace ostrel {
namespace {

class DelayedAnswer : public HttpTransfer {
public:
    DelayedAnswer(Clock& clock, double seconds, HttpResponse response)
        : clock_(clock), due_(clock.MonotonicSeconds() + seconds), response_(std::move(response)) {}

    const HttpResponse* Poll() override { return clock_.MonotonicSeconds() >= due_ ? &response_ : nullptr; }

private:
    Clock& clock_;
    double due_;
    HttpResponse response_;
};

HttpResponse Failure(std::string error) { return {std::move(error), 0, {}, {}}; }

}  // namespace

std::unique_ptr<HttpTransfer> ScriptedHttp::Send(const HttpRequest& request) {
    Requests.push_back(request);
    if (!Server) return std::make_unique<DelayedAnswer>(clock_, 0, Failure("No network"));
    // A latency equal to the timeout still gets its answer. On a timeout the server function is
    // not called.
    if (LatencySeconds > request.timeoutSeconds) {
        return std::make_unique<DelayedAnswer>(clock_, request.timeoutSeconds, Failure("Timeout was reached"));
    }
    // The server runs now, at sending; only its answer is held back.
    return std::make_unique<DelayedAnswer>(clock_, LatencySeconds, Server(request));
}

}  // namespace ostrel
