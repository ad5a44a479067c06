#pragma once

#include <atomic>
#include <cstdint>
#include <optional>

#include "platform/MessagePack.h"

// The messages of the development server. Each is a MessagePack map of its members by name.
namespace ostrel {

enum RequestType : int { NULL_REQUEST = 0, PING = 1 };

struct BaseRequest {
    explicit BaseRequest(RequestType pReqType) : type(pReqType) {}
    RequestType type;
};

struct BaseResponse {
    int status = 0;
};

// Asks whether the server is there. Ids count the pings of a run from 1.
struct PingRequest : BaseRequest {
    PingRequest();
    PackValue Pack() const;

    int id;
    std::int64_t timestamp;  // Milliseconds, of the device's local time.

    static inline std::atomic<int> counter = 0;
};

struct PingResponse : BaseResponse {
    // None when the answer is not a map with a whole-number status.
    static std::optional<PingResponse> Unpack(const PackValue& value);
};

}  // namespace ostrel
