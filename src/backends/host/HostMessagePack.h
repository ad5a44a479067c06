#pragma once

#include "platform/MessagePack.h"

namespace ostrel {

// MessagePack through msgpack-cxx. Binary data decodes as a string; extension types count as malformed.
class HostMessagePack : public MessagePack {
public:
    std::string Encode(const PackValue& value) override;
    std::optional<PackValue> Decode(std::string_view bytes) override;
};

}  // namespace ostrel
