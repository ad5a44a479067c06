#pragma once

#include "engine/runtime/Handle.h"
#include "game/core/dev/Request.h"
#include "game/core/dev/RequestBehaviour.h"

namespace ostrel {

class PingRequestBehaviour : public RequestBehaviour<PingRequest, PingResponse> {
public:
    // Waits five seconds at most.
    void Request() { PostRequest(PingRequest(), TIMEOUT); }

    static constexpr int TIMEOUT = 5;
};

// Holds the requests to the development server. The game never creates one.
class RequestManager : public Component, public Unique<RequestManager> {
public:
    PingRequestBehaviour& Ping() const { return *ping_; }

private:
    void OnCreate() override { ping_ = GetNode().Add<PingRequestBehaviour>(); }

    Handle<PingRequestBehaviour> ping_;
};

}  // namespace ostrel
