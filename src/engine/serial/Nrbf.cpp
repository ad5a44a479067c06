/*
 * Backs the document model that the reader fills and the writer walks: the widths of primitives,
 * the lookup of a member by name, and the making of objects inside the document that owns them.
 */
#include "engine/serial/Nrbf.h"

#include <algorithm>

namespace ostrel::nrbf {

int SizeOf(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Boolean:
        case PrimitiveType::Byte:
        case PrimitiveType::SByte: return 1;
        case PrimitiveType::Int16:
        case PrimitiveType::UInt16: return 2;
        case PrimitiveType::Int32:
        case PrimitiveType::UInt32:
        case PrimitiveType::Single: return 4;
        case PrimitiveType::Double:
        case PrimitiveType::Int64:
        case PrimitiveType::UInt64:
        case PrimitiveType::TimeSpan:
        case PrimitiveType::DateTime: return 8;
    }
    return 0;
}

const Value* Object::Member(std::string_view name) const {
    if (kind != Kind::Class || !info) return nullptr;
    const auto found = std::ranges::find(info->memberNames, name);
    if (found == info->memberNames.end()) return nullptr;
    // Names and values run in parallel, so the third name answers with values[2]. An object with
    // fewer values than its class has names gives null for the rest.
    const auto index = static_cast<std::size_t>(found - info->memberNames.begin());
    return index < values.size() ? &values[index] : nullptr;
}

Object& Document::Add(Object::Kind kind) {
    Object& object = objects_.emplace_back();
    object.kind = kind;
    return object;
}

Object& Document::AddString(std::string text) {
    Object& object = Add(Object::Kind::String);
    object.text = std::move(text);
    return object;
}

}  // namespace ostrel::nrbf
