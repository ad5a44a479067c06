/*
 * Turns a stream into a Document in one forward pass and a closing step that joins the references.
 * Finish checks the header and takes top-level records up to the end mark; Referable sends each to
 * a method that registers the object under its id and fills its values, which may nest through
 * ValueRecord. A reference may name an object that comes later, so it is only noted until all ids
 * are known. The methods share the position at_, and the allowances budget_ and memory_ shrink as
 * counts and allocations are accepted.
 */
#include <map>
#include <unordered_map>
#include <vector>

#include "engine/serial/Nrbf.h"
#include "engine/serial/NrbfRecords.h"

namespace ostrel::nrbf {
namespace {

// Records nest only where a value type lies in place, which is never deep.
constexpr int MAX_DEPTH = 32;
// What a node of a map of ids takes beside its entry, in bytes: about what the standard library's do.
constexpr std::size_t NODE_BYTES = 48;

// Good for one stream: Finish moves the document out, and the position and the allowances are not
// set back.
class StreamReader {
public:
    // The budget for counts grows with the stream: 100 bytes allow counts that add up to 1824. It
    // limits what a few bytes can claim, such as a long run of nulls.
    StreamReader(std::string_view bytes, std::size_t memory)
        : bytes_(bytes), budget_(8 * bytes.size() + 1024), memory_(memory) {}

    Document Finish() {
        if (Byte() != record::SerializedStreamHeader) Fail("does not begin with a stream header");
        const std::int32_t rootId = Int32();
        // Read only to step over it; the writer puts -1 here.
        Int32();
        // The declarators are evaluated from left to right, so major leaves the stream before
        // minor.
        const std::int32_t major = Int32(), minor = Int32();
        if (major != 1 || minor != 0) Fail("has an unknown version");
        // Byte fails at the end of the input, so a stream without an end mark stops here with an
        // error instead of looping.
        for (std::uint8_t kind; (kind = Byte()) != record::MessageEnd;) Referable(kind, 0);
        if (at_ != bytes_.size()) Fail("goes on after its end");
        // The slots are still valid: each vector of values got its final size before its first
        // element was read, and the deque does not move its objects.
        for (const auto& [slot, id] : references_) {
            const auto found = objects_.find(id);
            if (found == objects_.end()) Fail("refers to object " + std::to_string(id) + ", which it lacks");
            *slot = Value::Of(*found->second);
        }
        const auto root = objects_.find(rootId);
        if (root == objects_.end()) Fail("lacks its root");
        document_.root = root->second;
        // Moving a deque hands over its storage, so the root and the pointers between objects hold
        // in the result.
        return std::move(document_);
    }

private:
    [[noreturn]] void Fail(const std::string& cause) const {
        throw FormatError("the stream " + cause + " (at byte " + std::to_string(at_) + ")");
    }

    // Since at_ never passes the end, the subtraction cannot wrap, while at_ + count could for a
    // huge count.
    void Need(std::size_t count) const {
        if (count > bytes_.size() - at_) Fail("is cut short");
    }
    // Builds the number from its lowest byte up, whatever the machine's own order: the bytes 34 12
    // give 0x1234. The cast to an unsigned byte keeps one of 0x80 or more from spreading its sign
    // over the higher bits.
    std::uint64_t Bits(int size) {
        Need(size);
        std::uint64_t bits = 0;
        for (int i = 0; i < size; ++i) bits |= std::uint64_t{static_cast<std::uint8_t>(bytes_[at_ + i])} << (8 * i);
        at_ += size;
        return bits;
    }
    std::uint8_t Byte() { return static_cast<std::uint8_t>(Bits(1)); }
    std::int32_t Int32() { return static_cast<std::int32_t>(static_cast<std::uint32_t>(Bits(4))); }
    // A count of things that each take at least one more byte of the stream, or that cost the budget.
    std::size_t Count(std::size_t bytesEach = 0) {
        const std::int32_t count = Int32();
        if (count < 0) Fail("has a negative count");
        const auto size = static_cast<std::size_t>(count);
        // A class that claims 1000 members with 10 bytes left fails here, before room for their
        // names is made.
        if (bytesEach > 0) Need(size * bytesEach);
        if (size > budget_) Fail("holds more than its size allows");
        // One budget serves the whole stream, so many middling counts run out of it just as a
        // single large one does.
        budget_ -= size;
        return size;
    }
    // Takes what an allocation of that many bytes holds from the memory that the document may take, before it is made.
    void Charge(std::size_t count, std::size_t bytesEach) {
        // Dividing avoids a product that could overflow. Once the test has passed, the product is
        // at most memory_, so the subtraction cannot wrap.
        if (bytesEach != 0 && count > memory_ / bytesEach) Fail("takes more memory than it may");
        memory_ -= count * bytesEach;
    }
    // The length comes in groups of seven bits, the lowest first, and a set high bit says that
    // another follows: AC 02 gives 0x2C + (2 << 7) = 300.
    std::string String() {
        std::uint32_t length = 0;
        for (int shift = 0;; shift += 7) {
            // Five groups, at shifts 0 to 28, fill 32 bits; a sixth would shift by more than the
            // type is wide.
            if (shift > 28) Fail("has a malformed length");
            const std::uint8_t part = Byte();
            length |= std::uint32_t{part & 0x7Fu} << shift;
            if (!(part & 0x80)) break;
        }
        Need(length);
        Charge(length, 1);
        std::string text(bytes_.substr(at_, length));
        at_ += length;
        return text;
    }
    PrimitiveType Primitive() {
        const auto type = static_cast<PrimitiveType>(Byte());
        // A size of 0 marks an unknown type, so a type that has passed here makes Bits move on by
        // at least one byte.
        if (SizeOf(type) == 0) Fail("has an unknown primitive type");
        return type;
    }

    // References are resolved by id alone, so an id may stand for one object only, and 0 for none.
    // The object is registered before its contents are read, so a nested record cannot take the
    // same id.
    Object& NewObject(std::int32_t id, Object::Kind kind) {
        if (id == 0 || objects_.contains(id)) Fail("repeats or lacks an object id");
        Charge(1, sizeof(Object) + NODE_BYTES);
        Object& object = document_.Add(kind);
        objects_[id] = &object;
        return object;
    }

    // A record that is, or makes, an object; or a library that comes before one.
    Object* Referable(std::uint8_t kind, int depth) {
        // ValueRecord comes back here with depth + 1, so this limits the recursion: depth 32 is
        // the last that is taken.
        if (depth > MAX_DEPTH) Fail("nests too deep");
        switch (kind) {
            case record::BinaryLibrary: {
                // The id is read on its own because the order in which the arguments of emplace
                // are evaluated is not fixed, and both would read from the stream.
                const std::int32_t id = Int32();
                Charge(1, sizeof(std::string) + NODE_BYTES);
                if (!libraries_.emplace(id, String()).second) Fail("repeats a library id");
                return nullptr;
            }
            case record::BinaryObjectString: {
                // Read first, since the right side of an assignment is evaluated before the left:
                // inside the call to NewObject, the id would be read after the text.
                const std::int32_t id = Int32();
                NewObject(id, Object::Kind::String).text = String();
                return objects_[id];
            }
            case record::ClassWithId:
            case record::SystemClassWithMembersAndTypes:
            case record::ClassWithMembersAndTypes: return &ClassRecord(kind, depth);
            case record::ArraySinglePrimitive: return &PrimitiveArray();
            case record::ArraySingleObject:
            case record::ArraySingleString:
            case record::BinaryArray: return &ObjectArray(kind, depth);
            default: Fail("has a record of unknown kind " + std::to_string(kind));
        }
    }

    // The first record of a class describes it in full. A ClassWithId record gives its own id and
    // then that of an earlier instance, whose ClassInfo it shares.
    Object& ClassRecord(std::uint8_t kind, int depth) {
        const std::int32_t id = Int32();
        std::shared_ptr<const ClassInfo> info;
        if (kind == record::ClassWithId) {
            const auto found = metadata_.find(Int32());
            if (found == metadata_.end()) Fail("refers to a class that it has not described");
            info = found->second;
        } else {
            Charge(1, sizeof(ClassInfo) + NODE_BYTES);
            auto described = std::make_shared<ClassInfo>();
            described->name = String();
            // Each name takes at least the byte of its length, hence one byte per member.
            const std::size_t members = Count(1);
            Charge(members, sizeof(std::string) + sizeof(MemberType));
            described->memberNames.resize(members);
            for (std::string& name : described->memberNames) name = String();
            described->memberTypes.resize(described->memberNames.size());
            for (MemberType& type : described->memberTypes) {
                const std::uint8_t binary = Byte();
                if (binary > static_cast<std::uint8_t>(BinaryType::PrimitiveArray)) Fail("has an unknown member type");
                type.binary = static_cast<BinaryType>(binary);
            }
            // The stream lists the kinds of all members first and their details afterwards, so one
            // loop cannot read both.
            for (MemberType& type : described->memberTypes) TypeDetail(type);
            if (kind == record::ClassWithMembersAndTypes) described->library = LibraryName(Int32());
            info = described;
        }
        Object& object = NewObject(id, Object::Kind::Class);
        Charge(1, NODE_BYTES);
        // Entered for short records too, so a later one may name any earlier instance. This comes
        // before the members are read, so that a nested object of the same class finds the
        // description.
        metadata_.emplace(id, info);
        object.info = info;
        Charge(info->memberTypes.size(), sizeof(Value));
        // Sized once and before the first member, because references_ keeps pointers to these
        // values and growth would leave them dangling.
        object.values.resize(info->memberTypes.size());
        for (std::size_t i = 0; i < info->memberTypes.size(); ++i) {
            const MemberType& type = info->memberTypes[i];
            if (type.binary == BinaryType::Primitive) {
                // A primitive member has no record kind in front of it; only the description tells
                // how many bytes to take.
                object.values[i] = Value::Of(type.primitive, Bits(SizeOf(type.primitive)));
            } else {
                ValueRecord(Byte(), object.values[i], depth);
            }
        }
        return object;
    }

    // Kinds under default have no detail in the stream. Taking a byte for them would shift
    // everything that follows.
    void TypeDetail(MemberType& type) {
        switch (type.binary) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray: type.primitive = Primitive(); break;
            case BinaryType::SystemClass: type.className = String(); break;
            case BinaryType::Class:
                type.className = String();
                type.library = LibraryName(Int32());
                break;
            default: break;
        }
    }

    // A library has to be declared earlier in the stream than the class or member type that names
    // it.
    const std::string& LibraryName(std::int32_t id) {
        const auto found = libraries_.find(id);
        if (found == libraries_.end()) Fail("names a library that it has not declared");
        return found->second;
    }

    Object& PrimitiveArray() {
        const std::int32_t id = Int32();
        const std::size_t length = Count();
        Object& array = NewObject(id, Object::Kind::PrimitiveArray);
        array.element = {BinaryType::PrimitiveArray, Primitive()};
        const int size = SizeOf(array.element.primitive);
        // Checked before the values are allocated: 1000 doubles need 8000 more bytes. The memory
        // is charged separately, as a Value is larger than the bytes it comes from.
        Need(length * size);
        Charge(length, sizeof(Value));
        array.values.resize(length);
        for (Value& value : array.values) value = Value::Of(array.element.primitive, Bits(size));
        return array;
    }

    Object& ObjectArray(std::uint8_t kind, int depth) {
        const std::int32_t id = Int32();
        MemberType element{kind == record::ArraySingleString ? BinaryType::String : BinaryType::Object};
        std::size_t length = 0;
        if (kind == record::BinaryArray) {
            // Only a single dimension counted from 0 passes; the rank is not read if the shape is
            // already wrong.
            if (Byte() != record::SINGLE_ARRAY || Int32() != 1) Fail("has an array of a shape that is not supported");
            length = Count();
            const std::uint8_t binary = Byte();
            if (binary > static_cast<std::uint8_t>(BinaryType::PrimitiveArray)) Fail("has an unknown element type");
            element.binary = static_cast<BinaryType>(binary);
            TypeDetail(element);
            if (element.binary == BinaryType::Primitive) Fail("has an array of a shape that is not supported");
        } else {
            length = Count();
        }
        Object& array = NewObject(id, Object::Kind::Array);
        array.element = element;
        Charge(length, sizeof(Value));
        array.values.resize(length);
        // Moves on by one value or by a whole run of nulls. With a length of 5, a string and then
        // a run of 4 take i to 1 and then to 5.
        for (std::size_t i = 0; i < length;) {
            const std::uint8_t next = Byte();
            if (next == record::ObjectNullMultiple256 || next == record::ObjectNullMultiple) {
                const std::size_t nulls = next == record::ObjectNullMultiple256 ? Byte() : Count();
                // As i is below length here, the difference is at least 1. A run that would go
                // past the end, or an empty one, is refused.
                if (nulls == 0 || nulls > length - i) Fail("has more nulls than its array holds");
                i += nulls;  // They are null already.
            } else {
                ValueRecord(next, array.values[i++], depth);
            }
        }
        return array;
    }

    // A member or element that is a record.
    void ValueRecord(std::uint8_t kind, Value& value, int depth) {
        // Libraries may be declared just before the value that needs them. They yield no value, so
        // the next kind is read until it is something else.
        while (kind == record::BinaryLibrary) {
            Referable(kind, depth);
            kind = Byte();
        }
        switch (kind) {
            case record::ObjectNull: value = Value::Null(); return;
            case record::MemberReference:
                // The list of references may hold twice what it has, as it grows.
                Charge(2, sizeof(decltype(references_)::value_type));
                // The value stays null until Finish looks up the id.
                references_.emplace_back(&value, Int32());
                return;
            case record::MemberPrimitiveTyped: {
                const PrimitiveType type = Primitive();
                value = Value::Of(type, Bits(SizeOf(type)));
                return;
            }
            case record::BinaryObjectString:
            case record::ClassWithId:
            case record::SystemClassWithMembersAndTypes:
            case record::ClassWithMembersAndTypes: {
                // Not null here: only a library makes Referable return null, and the loop above
                // has used those up.
                Object* object = Referable(kind, depth + 1);
                // A class record found inside another object is taken as a value type, so that
                // Write puts it in place again. A string is an ordinary shared object, wherever it
                // first appears.
                object->inPlace = kind != record::BinaryObjectString;
                value = Value::Of(*object);
                return;
            }
            // Arrays end up here as well: a member or element can hold one only through a
            // reference.
            default: Fail("has a member of unknown kind " + std::to_string(kind));
        }
    }

    // A view of the caller's bytes, needed only while reading: the document holds copies.
    std::string_view bytes_;
    std::size_t at_ = 0;
    std::size_t budget_;
    std::size_t memory_;  // Bytes that the document may still take.
    Document document_;
    // The pointers lead into document_, which owns the objects.
    std::unordered_map<std::int32_t, Object*> objects_;
    std::unordered_map<std::int32_t, std::shared_ptr<const ClassInfo>> metadata_;
    std::map<std::int32_t, std::string> libraries_;
    std::vector<std::pair<Value*, std::int32_t>> references_;
};

}  // namespace

Document Read(std::string_view bytes, std::size_t memory) { return StreamReader(bytes, memory).Finish(); }

}  // namespace ostrel::nrbf
