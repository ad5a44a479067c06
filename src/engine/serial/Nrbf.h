#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// The binary object-graph stream format MS-NRBF, as a document of objects: strings, class
// instances and arrays, whose members refer to one another. Write puts a document into a stream and Read takes one
// back; neither knows what the classes mean.
namespace ostrel::nrbf {

// A stream that Read cannot take: cut short, inconsistent, or beyond the reader's limits. One line.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The format's own numbers for these.
enum class PrimitiveType : std::uint8_t {
    Boolean = 1,
    Byte = 2,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
};
// Bytes of a value; 0 for a number that is no primitive that this codec knows.
int SizeOf(PrimitiveType type);

enum class BinaryType : std::uint8_t {
    Primitive,
    String,
    Object,
    SystemClass,
    Class,
    ObjectArray,
    StringArray,
    PrimitiveArray,
};

// How a member, or the elements of an array, are declared.
struct MemberType {
    MemberType(BinaryType binary = BinaryType::Object, PrimitiveType primitive = PrimitiveType::Int32,
               std::string className = {}, std::string library = {})
        : binary(binary), primitive(primitive), className(std::move(className)), library(std::move(library)) {}

    BinaryType binary = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::Int32;  // Of a Primitive or a PrimitiveArray.
    std::string className;                           // Of a SystemClass or a Class.
    std::string library;                             // Of a Class.

    bool operator==(const MemberType&) const = default;
};

// The shape shared by every instance of a class. A class of a library has a library name; a system class has none.
struct ClassInfo {
    std::string name, library;
    std::vector<std::string> memberNames;
    std::vector<MemberType> memberTypes;
};

struct Object;

// A member's value or an array's element.
struct Value {
    enum class Kind : std::uint8_t { Null, Primitive, Object };

    static Value Null() { return {}; }
    static Value Of(PrimitiveType type, std::uint64_t bits) { return {Kind::Primitive, type, bits, nullptr}; }
    static Value Of(Object& object) { return {Kind::Object, {}, 0, &object}; }

    Kind kind = Kind::Null;
    PrimitiveType type{};
    std::uint64_t bits = 0;  // Little-endian: a float's are its IEEE single, a bool 0 or 1.
    Object* object = nullptr;
};

// One record of the object graph: a string, an object of a class, or an array.
struct Object {
    enum class Kind : std::uint8_t { String, Class, PrimitiveArray, Array };

    Kind kind = Kind::Class;
    std::string text;                       // Of a String.
    std::shared_ptr<const ClassInfo> info;  // Of a Class.
    MemberType element;                     // Of an array.
    std::vector<Value> values;              // The members in the order of the class, or the elements.
    // A value type lives where it is held: it is written in place, not referred to.
    bool inPlace = false;

    // Null when the class has no such member.
    const Value* Member(std::string_view name) const;
};

// Owns the objects of one stream. They keep their addresses.
class Document {
public:
    Object& Add(Object::Kind kind);
    Object& AddString(std::string text);
    std::size_t Size() const { return objects_.size(); }

    Object* root = nullptr;

private:
    std::deque<Object> objects_;
};

// The stream of everything that the root reaches, each object once, in the order in which they are first referred to.
std::string Write(const Object& root);
// Throws FormatError. The document takes at most about `memory` bytes beside the stream, and no more than a small
// multiple of the stream's size: a stream that would need more is refused before the memory is taken.
Document Read(std::string_view bytes, std::size_t memory = std::size_t{64} << 20);

}  // namespace ostrel::nrbf
