/*
 * Fills in a ping and packs it as a map for sending, and reads the status out of the map that
 * comes back.
 */
#include "game/core/dev/Request.h"

#include "game/core/framework/TimeUtil.h"

namespace ostrel {

PingRequest::PingRequest() : BaseRequest(PING), id(++counter), timestamp(DateTimeExtensions::CurrentUnixTimestamp()) {}

PackValue PingRequest::Pack() const {
    return {PackValue::Map{{"type", {std::int64_t{type}}}, {"id", {std::int64_t{id}}}, {"timestamp", {timestamp}}}};
}

std::optional<PingResponse> PingResponse::Unpack(const PackValue& value) {
    const auto* members = std::get_if<PackValue::Map>(&value.Value);
    if (!members) return std::nullopt;
    for (const auto& [name, member] : *members) {
        const auto* status = std::get_if<std::int64_t>(&member.Value);
        // The range check comes before the cast to int: a status of 2147483648 is passed over, and
        // the answer then counts as none.
        if (name == "status" && status && *status >= INT32_MIN && *status <= INT32_MAX) {
            PingResponse response;
            response.status = static_cast<int>(*status);
            return response;
        }
    }
    return std::nullopt;
}

}  // namespace ostrel
