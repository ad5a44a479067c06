#pragma once

#include "platform/Http.h"

namespace ostrel {

// HTTP and HTTPS through libcurl, which starts up with the first request and never makes a frame wait.
class HostHttp : public Http {
public:
    HostHttp();
    ~HostHttp() override;

    // Whether a network interface is up. A server on this machine is reached through the loopback one.
    bool IsReachable() override;
    // The transfer must not outlive this object.
    std::unique_ptr<HttpTransfer> Send(const HttpRequest& request) override;

private:
    class Connections;
    class Transfer;
    std::unique_ptr<Connections> connections_;
};

}  // namespace ostrel
