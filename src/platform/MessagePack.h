#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace ostrel {

// A plain record, or a part of one.
struct PackValue {
    using Array = std::vector<PackValue>;
    using Map = std::vector<std::pair<std::string, PackValue>>;
    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Map> Value;
};

// Turns plain records into MessagePack bytes and back, for the development server.
class MessagePack {
public:
    virtual ~MessagePack() = default;
    virtual std::string Encode(const PackValue& value) = 0;
    // None when the bytes are malformed.
    virtual std::optional<PackValue> Decode(std::string_view bytes) = 0;
};

}  // namespace ostrel
