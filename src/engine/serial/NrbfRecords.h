#pragma once

#include <cstdint>

// The record kinds of the stream, by the numbers that open them.
namespace ostrel::nrbf::record {

enum : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

// Of a BinaryArray: one dimension, counted from 0.
inline constexpr std::uint8_t SINGLE_ARRAY = 0;

}  // namespace ostrel::nrbf::record
