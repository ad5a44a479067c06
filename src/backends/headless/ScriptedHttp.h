#pragma once

#include <functional>
#include <vector>

#include "platform/Http.h"

namespace ostrel {

class Clock;

// A network whose one server is a function. Without one, the device is offline.
class ScriptedHttp : public Http {
public:
    explicit ScriptedHttp(Clock& clock) : clock_(clock) {}

    bool IsReachable() override { return Server != nullptr; }
    std::unique_ptr<HttpTransfer> Send(const HttpRequest& request) override;

    std::function<HttpResponse(const HttpRequest&)> Server;
    // How long an answer takes. A request whose timeout is shorter ends with an error.
    double LatencySeconds = 0;
    std::vector<HttpRequest> Requests;

private:
    Clock& clock_;
};

}  // namespace ostrel
