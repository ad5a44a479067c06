/*
 * Converts between PackValue trees and MessagePack bytes with msgpack-cxx, recursing through
 * arrays and maps in both directions. Encode has Writer append each value to a buffer. Decode
 * unpacks under limits, then Convert copies the objects into a tree of its own, and malformed
 * input comes out of either step as nullopt.
 */
#include "backends/host/HostMessagePack.h"

#define MSGPACK_NO_BOOST
#include <msgpack.hpp>

namespace ostrel {
namespace {

// Convert recurses once per level, so this bounds its stack as well.
constexpr size_t MAX_DEPTH = 64;

struct Writer {
    msgpack::packer<msgpack::sbuffer> Out;

    void operator()(std::monostate) { Out.pack_nil(); }
    void operator()(const auto& scalar) { Out.pack(scalar); }
    void operator()(const PackValue::Array& items) {
        Out.pack_array(items.size());
        for (const PackValue& item : items) std::visit(*this, item.Value);
    }
    void operator()(const PackValue::Map& members) {
        Out.pack_map(members.size());
        for (const auto& [name, member] : members) {
            Out.pack(name);
            std::visit(*this, member.Value);
        }
    }
};

PackValue Convert(const msgpack::object& object) {
    switch (object.type) {
        case msgpack::type::NIL: return {};
        case msgpack::type::BOOLEAN: return {object.as<bool>()};
        case msgpack::type::POSITIVE_INTEGER:
        // A number above the range of int64 throws type_error, which Decode turns into nullopt.
        case msgpack::type::NEGATIVE_INTEGER: return {object.as<std::int64_t>()};
        case msgpack::type::FLOAT32:
        case msgpack::type::FLOAT64: return {object.as<double>()};
        case msgpack::type::ARRAY: {
            PackValue::Array items;
            for (const msgpack::object& item : object.via.array) items.push_back(Convert(item));
            return {std::move(items)};
        }
        case msgpack::type::MAP: {
            PackValue::Map members;
            // A key that is neither a string nor binary data throws type_error, so the whole input
            // is refused.
            for (const auto& [key, value] : object.via.map) members.emplace_back(key.as<std::string>(), Convert(value));
            return {std::move(members)};
        }
        default: return {object.as<std::string>()};
    }
}

}  // namespace

std::string HostMessagePack::Encode(const PackValue& value) {
    msgpack::sbuffer buffer;
    std::visit(Writer{buffer}, value.Value);
    return {buffer.data(), buffer.size()};
}

std::optional<PackValue> HostMessagePack::Decode(std::string_view bytes) {
    // Nothing can have more parts than there are bytes, whatever its header claims.
    const size_t size = bytes.size();
    // Five bytes that announce an array of a million items exceed the limit of 5 and are refused
    // before room is made for them.
    const msgpack::unpack_limit limit(size, size, size, size, size, MAX_DEPTH);
    try {
        size_t used = 0;
        const msgpack::object_handle handle = msgpack::unpack(bytes.data(), size, used, nullptr, nullptr, limit);
        // Trailing bytes count as malformed: of the bytes 01 02 the first value uses one, so
        // nothing is returned.
        if (used == size) return Convert(handle.get());
    } catch (const msgpack::unpack_error&) {
    } catch (const msgpack::type_error&) {
    }
    return std::nullopt;
}

}  // namespace ostrel
