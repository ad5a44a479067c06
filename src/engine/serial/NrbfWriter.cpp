/*
 * Writes an object graph as a stream, from the root outwards. Finish puts the header and then
 * works through a queue of objects; Top picks the record for each, and members and elements go
 * through ValueRecord. That writes strings and in-place objects where they are first met, and
 * queues other objects behind a reference. The maps remember which ids were given to objects,
 * class descriptions and libraries, so that later uses can name them.
 */
#include <deque>
#include <map>

#include "engine/serial/Nrbf.h"
#include "engine/serial/NrbfRecords.h"

namespace ostrel::nrbf {
namespace {

// Good for one graph. It keeps the addresses of objects and class descriptions, so these must stay
// in place until Finish returns.
class StreamWriter {
public:
    std::string Finish(const Object& root) {
        Byte(record::SerializedStreamHeader);
        Int32(1);  // The root's id.
        Int32(-1);
        Int32(1);  // The format's version, 1.0.
        Int32(0);
        // The root gets id 1, as the header says. Libraries draw from the same counter, so no
        // library shares an id with an object.
        ids_[&root] = next_++;
        // Top may queue more objects while it writes the front one. A cycle still comes to an end,
        // because an object is queued only when its id is new.
        for (pending_.push_back(&root); !pending_.empty(); pending_.pop_front()) Top(*pending_.front());
        Byte(record::MessageEnd);
        return std::move(bytes_);
    }

private:
    void Byte(std::uint8_t value) { bytes_.push_back(static_cast<char>(value)); }
    void Int32(std::int32_t value) { Bits(static_cast<std::uint32_t>(value), 4); }
    void Bits(std::uint64_t bits, int size) {
        // The lowest byte goes first, whatever the machine's own order: 0x1234 in two bytes
        // becomes 34 12.
        for (int i = 0; i < size; ++i) Byte(static_cast<std::uint8_t>(bits >> (8 * i)));
    }
    // Its length in bytes, seven bits at a time, the lowest first.
    void String(std::string_view text) {
        // A length of 300 becomes AC 02: the low seven bits 0x2C with the high bit set, then 300
        // >> 7 = 2. An empty text still writes one byte, 0.
        for (auto length = static_cast<std::uint32_t>(text.size());; length >>= 7) {
            Byte(static_cast<std::uint8_t>((length & 0x7F) | (length > 0x7F ? 0x80 : 0)));
            if (length <= 0x7F) break;
        }
        bytes_.append(text);
    }

    void Top(const Object& object) {
        // An object must have its id before it comes here; at throws otherwise.
        const std::int32_t id = ids_.at(&object);
        switch (object.kind) {
            case Object::Kind::String: StringRecord(object, id); break;
            case Object::Kind::Class: ClassRecord(object, id); break;
            case Object::Kind::PrimitiveArray: PrimitiveArrayRecord(object, id); break;
            case Object::Kind::Array: ArrayRecord(object, id); break;
        }
    }

    void StringRecord(const Object& object, std::int32_t id) {
        Byte(record::BinaryObjectString);
        Int32(id);
        String(object.text);
    }

    void ClassRecord(const Object& object, std::int32_t id) {
        const ClassInfo& info = *object.info;
        // Looked up by address: instances get the short form only if they share one ClassInfo,
        // while an equal copy is described again.
        if (const auto known = metadata_.find(&info); known != metadata_.end()) {
            Byte(record::ClassWithId);
            Int32(id);
            Int32(known->second);
        } else {
            // Noted before the members are written, so that a nested object of the same class can
            // already use the short form.
            metadata_.emplace(&info, id);
            std::int32_t library = 0;
            // A library declaration is a record of its own, so those for the class and its members
            // must be out before this record's first byte.
            if (!info.library.empty()) library = Library(info.library);
            for (const MemberType& type : info.memberTypes) {
                if (type.binary == BinaryType::Class) Library(type.library);
            }
            Byte(info.library.empty() ? record::SystemClassWithMembersAndTypes : record::ClassWithMembersAndTypes);
            Int32(id);
            String(info.name);
            Int32(static_cast<std::int32_t>(info.memberNames.size()));
            for (const std::string& name : info.memberNames) String(name);
            // All kinds first, then all details, in the order in which the reader takes them.
            for (const MemberType& type : info.memberTypes) Byte(static_cast<std::uint8_t>(type.binary));
            for (const MemberType& type : info.memberTypes) TypeDetail(type);
            if (!info.library.empty()) Int32(library);
        }
        for (std::size_t i = 0; i < info.memberTypes.size(); ++i) {
            // An object with fewer values than its class has members makes at throw.
            const Value& value = object.values.at(i);
            if (info.memberTypes[i].binary == BinaryType::Primitive) {
                // The declared type sets the width, not the type in the value, since the reader
                // has only the declaration to go by.
                Bits(value.bits, SizeOf(info.memberTypes[i].primitive));
            } else {
                ValueRecord(value);
            }
        }
    }

    void PrimitiveArrayRecord(const Object& object, std::int32_t id) {
        Byte(record::ArraySinglePrimitive);
        Int32(id);
        Int32(static_cast<std::int32_t>(object.values.size()));
        Byte(static_cast<std::uint8_t>(object.element.primitive));
        for (const Value& value : object.values) Bits(value.bits, SizeOf(object.element.primitive));
    }

    void ArrayRecord(const Object& object, std::int32_t id) {
        const auto length = static_cast<std::int32_t>(object.values.size());
        const MemberType& element = object.element;
        // These two have short records that imply the element type; other arrays must spell theirs
        // out in a BinaryArray.
        if (element.binary == BinaryType::Object || element.binary == BinaryType::String) {
            Byte(element.binary == BinaryType::Object ? record::ArraySingleObject : record::ArraySingleString);
            Int32(id);
            Int32(length);
        } else {
            if (element.binary == BinaryType::Class) Library(element.library);
            Byte(record::BinaryArray);
            Int32(id);
            Byte(record::SINGLE_ARRAY);
            Int32(1);  // Rank.
            Int32(length);
            Byte(static_cast<std::uint8_t>(element.binary));
            TypeDetail(element);
        }
        // Neighbouring nulls are gathered into one record: null, null, x becomes a run of 2 and
        // then the record for x.
        for (std::size_t i = 0; i < object.values.size();) {
            std::size_t nulls = 0;
            while (i + nulls < object.values.size() && object.values[i + nulls].kind == Value::Kind::Null) ++nulls;
            if (nulls == 0) {
                ValueRecord(object.values[i++]);
            } else {
                Nulls(nulls);
                i += nulls;
            }
        }
    }

    // Takes the shortest form: one byte for a single null, two for up to 255, five from 256 on.
    void Nulls(std::size_t count) {
        if (count == 1) {
            Byte(record::ObjectNull);
        } else if (count < 256) {
            Byte(record::ObjectNullMultiple256);
            Byte(static_cast<std::uint8_t>(count));
        } else {
            Byte(record::ObjectNullMultiple);
            Int32(static_cast<std::int32_t>(count));
        }
    }

    void TypeDetail(const MemberType& type) {
        switch (type.binary) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray: Byte(static_cast<std::uint8_t>(type.primitive)); break;
            case BinaryType::SystemClass: String(type.className); break;
            case BinaryType::Class:
                String(type.className);
                // Relies on Library having been called for this name, which ClassRecord and
                // ArrayRecord do before they open their record.
                Int32(libraries_.at(type.library));
                break;
            default: break;
        }
    }

    // A value that is not a primitive member: a record of its own, or a reference to one written later.
    void ValueRecord(const Value& value) {
        if (value.kind == Value::Kind::Primitive) {
            Byte(record::MemberPrimitiveTyped);
            Byte(static_cast<std::uint8_t>(value.type));
            Bits(value.bits, SizeOf(value.type));
            return;
        }
        if (value.kind == Value::Kind::Null || !value.object) {
            Byte(record::ObjectNull);
            return;
        }
        const Object& object = *value.object;
        // An object met before keeps its id, and next_ is used up only by a new one. The id is
        // entered before Top runs, so an in-place object that reaches itself gets a reference
        // instead of endless recursion.
        const auto [place, isNew] = ids_.try_emplace(&object, next_);
        if (isNew) ++next_;
        // Only the first meeting writes the object here. A string held twice gives its record and
        // then a reference to the same id.
        if (isNew && (object.inPlace || object.kind == Object::Kind::String)) {
            Top(object);
            return;
        }
        Byte(record::MemberReference);
        Int32(place->second);
        // The reference may precede its object, whose own record follows at the top level.
        if (isNew) pending_.push_back(&object);
    }

    // Writes the declaration on first use, so it may be called only where a record may begin. For
    // a nested object that is just before its value, where the reader accepts libraries.
    std::int32_t Library(const std::string& name) {
        const auto [place, isNew] = libraries_.try_emplace(name, next_);
        if (isNew) {
            ++next_;
            Byte(record::BinaryLibrary);
            Int32(place->second);
            String(name);
        }
        return place->second;
    }

    std::string bytes_;
    std::int32_t next_ = 1;
    std::map<const Object*, std::int32_t> ids_;
    // Leads to the id of the object whose record carried the description.
    std::map<const ClassInfo*, std::int32_t> metadata_;
    std::map<std::string, std::int32_t> libraries_;
    std::deque<const Object*> pending_;
};

}  // namespace

std::string Write(const Object& root) { return StreamWriter().Finish(root); }

}  // namespace ostrel::nrbf
