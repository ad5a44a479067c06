/*
 * Turns the game data into an object graph and its bytes, and back again. On saving, the codec of
 * the root record adds an object to a Document and calls the codec of each field, down to the
 * numbers and texts; nrbf::Write then makes the bytes. On loading, nrbf::Read builds the graph
 * first, and the same codecs copy it into a fresh game while one Loader remembers the objects
 * already passed. Data of the wrong shape ends in a SaveError, so a caller gets a whole game or
 * none.
 */
#include "game/core/state/SaveFile.h"

#include <bit>
#include <unordered_set>

#include "engine/serial/Nrbf.h"
#include "game/core/state/SaveSchema.h"

// Each kind of field has a Codec: its declared type in the stream, and how a value goes into the document and comes
// back out. The records' codec walks their SaveSchema.h lists, so the one list drives both directions.

namespace ostrel {
namespace {

using nrbf::BinaryType;
using nrbf::ClassInfo;
using nrbf::Document;
using nrbf::MemberType;
using nrbf::Object;
using nrbf::PrimitiveType;
using nrbf::Value;

// Goes before the name of each record, as in "Ostrel.MissionModel". Lists and maps carry no
// library.
constexpr const char* LIBRARY = "Ostrel";

// Refuses an object that the stream reaches twice, which no saved game does, and with it every cycle.
struct Loader {
    // Lists, maps, pairs and records pass through here, but texts and arrays do not, so two fields
    // may share one text.
    void Visit(const Object& object) {
        if (!seen.insert(&object).second) throw SaveError("the save refers twice to one record");
    }
    // Keyed by address, so the Document must outlive the Loader and keep its objects in place.
    std::unordered_set<const Object*> seen;
};

// Being noreturn, it lets callers use a pointer right after the check that would have called it.
[[noreturn]] void Wrong(const std::string& what) { throw SaveError("the save holds " + what + " where it should not"); }

// Compares the class's name alone, not its library or members. Null is refused here, so callers
// that accept null must test for it first.
const Object& ClassOf(const Value& value, const std::string& name) {
    if (value.kind != Value::Kind::Object || value.object->kind != Object::Kind::Class ||
        value.object->info->name != name)
        Wrong("something other than " + name);
    return *value.object;
}

// The result is shared and const because all objects of one class point to the same description.
std::shared_ptr<const ClassInfo> MakeInfo(std::string name, std::string library,
                                          std::vector<std::pair<std::string, MemberType>> members) {
    auto info = std::make_shared<ClassInfo>();
    info->name = std::move(name);
    info->library = std::move(library);
    // Names and types are kept in two parallel lists. An object's values must follow that same
    // order.
    for (auto& [member, type] : members) {
        info->memberNames.push_back(std::move(member));
        info->memberTypes.push_back(std::move(type));
    }
    return info;
}

// Of an array whose elements are declared so.
MemberType ArrayOf(const MemberType& element) {
    // A record's array takes the name of its element, as in "Ostrel.MissionModel[]", and keeps its
    // library. An element that is itself an array falls to the default.
    switch (element.binary) {
        case BinaryType::Primitive: return {BinaryType::PrimitiveArray, element.primitive};
        case BinaryType::String: return {BinaryType::StringArray};
        case BinaryType::Class: return {BinaryType::Class, {}, element.className + "[]", element.library};
        case BinaryType::SystemClass: return {BinaryType::SystemClass, {}, element.className + "[]"};
        default: return {BinaryType::ObjectArray};
    }
}

Object& ArrayObject(Document& document, const MemberType& element) {
    Object& array =
        document.Add(element.binary == BinaryType::Primitive ? Object::Kind::PrimitiveArray : Object::Kind::Array);
    // The field means two things: for numbers it holds the type of the array, for anything else
    // the type of one element.
    array.element = element.binary == BinaryType::Primitive ? ArrayOf(element) : element;
    return array;
}

const Object& ArrayIn(const Value& value, const MemberType& element) {
    // Only arrays of numbers are compared by element type here. In other arrays the codec of the
    // elements checks each one as it is read.
    const bool primitive = element.binary == BinaryType::Primitive;
    if (value.kind != Value::Kind::Object ||
        value.object->kind != (primitive ? Object::Kind::PrimitiveArray : Object::Kind::Array) ||
        (primitive && value.object->element.primitive != element.primitive))
        Wrong("an array of the wrong kind");
    return *value.object;
}

template <class T>
struct Codec;

// The shared half of the codecs for plain values. Each Codec<T> derives from it and supplies
// ToBits and FromBits, which it calls back through Codec<T>.
template <class T, PrimitiveType P>
struct PrimitiveCodec {
    // Its presence is what the Primitive concept looks for.
    static constexpr PrimitiveType PRIMITIVE = P;
    static MemberType Type() { return {BinaryType::Primitive, P}; }
    static Value Write(const T& value, Document&) { return Value::Of(P, Codec<T>::ToBits(value)); }
    static void Read(const Value& value, Loader&, T& out) {
        // The type must match exactly, with no widening. If a saved field changes from int to
        // double, files written before are refused.
        if (value.kind != Value::Kind::Primitive || value.type != P) Wrong("a number of the wrong type");
        out = Codec<T>::FromBits(value.bits);
    }
};

template <>
struct Codec<bool> : PrimitiveCodec<bool, PrimitiveType::Boolean> {
    static std::string Name() { return "Boolean"; }
    static std::uint64_t ToBits(bool value) { return value ? 1 : 0; }
    static bool FromBits(std::uint64_t bits) { return bits != 0; }
};
template <>
struct Codec<std::uint8_t> : PrimitiveCodec<std::uint8_t, PrimitiveType::Byte> {
    static std::string Name() { return "Byte"; }
    static std::uint64_t ToBits(std::uint8_t value) { return value; }
    static std::uint8_t FromBits(std::uint64_t bits) { return static_cast<std::uint8_t>(bits); }
};
template <>
struct Codec<int> : PrimitiveCodec<int, PrimitiveType::Int32> {
    static std::string Name() { return "Int32"; }
    // Goes through 32 unsigned bits so that a negative number is not sign-extended: -1 becomes
    // 0xFFFFFFFF, with the upper half zero.
    static std::uint64_t ToBits(int value) { return static_cast<std::uint32_t>(value); }
    static int FromBits(std::uint64_t bits) { return static_cast<int>(static_cast<std::uint32_t>(bits)); }
};
template <>
struct Codec<float> : PrimitiveCodec<float, PrimitiveType::Single> {
    static std::string Name() { return "Single"; }
    // Copies the bit pattern, not the number, so that each value comes back exactly: 1.0f is
    // stored as 0x3F800000.
    static std::uint64_t ToBits(float value) { return std::bit_cast<std::uint32_t>(value); }
    static float FromBits(std::uint64_t bits) { return std::bit_cast<float>(static_cast<std::uint32_t>(bits)); }
};
template <>
struct Codec<double> : PrimitiveCodec<double, PrimitiveType::Double> {
    static std::string Name() { return "Double"; }
    static std::uint64_t ToBits(double value) { return std::bit_cast<std::uint64_t>(value); }
    static double FromBits(std::uint64_t bits) { return std::bit_cast<double>(bits); }
};
template <>
struct Codec<DateTime> : PrimitiveCodec<DateTime, PrimitiveType::DateTime> {
    static std::string Name() { return "DateTime"; }
    static std::uint64_t ToBits(DateTime value) { return value.ToRaw(); }
    static DateTime FromBits(std::uint64_t bits) {
        // Not each 64-bit pattern is a date. FromRaw gives nothing for one that is not, and the
        // save is then refused.
        const std::optional<DateTime> date = DateTime::FromRaw(bits);
        if (!date) Wrong("a date beyond the calendar");
        return *date;
    }
};

// Tells plain values from texts, lists, maps and records. Fixed arrays and map keys accept only
// these, and a list uses it to choose what fills its spare room.
template <class T>
concept Primitive = requires {
    Codec<T>::PRIMITIVE;
};

template <>
struct Codec<std::string> {
    static std::string Name() { return "String"; }
    static MemberType Type() { return {BinaryType::String}; }
    static Value Write(const std::string& value, Document& document) { return Value::Of(document.AddString(value)); }
    static void Read(const Value& value, Loader&, std::string& out) {
        if (value.kind == Value::Kind::Null) return out.clear();
        if (value.kind != Value::Kind::Object || value.object->kind != Object::Kind::String) Wrong("a non-text");
        out = value.object->text;
    }
};

// For arrays whose length is part of the type. They are stored bare, without the size that a list
// has beside its items.
template <Primitive T, std::size_t N>
struct Codec<std::array<T, N>> {
    static std::string Name() { return Codec<T>::Name() + "[]"; }
    static MemberType Type() { return ArrayOf(Codec<T>::Type()); }
    static Value Write(const std::array<T, N>& values, Document& document) {
        Object& array = ArrayObject(document, Codec<T>::Type());
        for (const T& value : values) array.values.push_back(Codec<T>::Write(value, document));
        return Value::Of(array);
    }
    static void Read(const Value& value, Loader& loader, std::array<T, N>& out) {
        out = {};
        if (value.kind == Value::Kind::Null) return;
        const Object& array = ArrayIn(value, Codec<T>::Type());
        // A shorter or longer array is refused, not padded or cut, so a change of N makes files
        // with the old length unreadable.
        if (array.values.size() != N) Wrong("an array of the wrong length");
        for (std::size_t i = 0; i < N; ++i) Codec<T>::Read(array.values[i], loader, out[i]);
    }
};

// A list keeps spare room, as a growing array does: none when empty, then 4, 8, 16 and so on.
std::size_t Capacity(std::size_t count) { return count == 0 ? 0 : std::max<std::size_t>(4, std::bit_ceil(count)); }

// Serves vector, deque and list alike, as it needs only size, clear, push_back and iteration. The
// container is not part of the name, so a field can move from one to another without a change to
// the file.
template <class Sequence>
struct SequenceCodec {
    using T = typename Sequence::value_type;
    static std::string Name() { return "List<" + Codec<T>::Name() + ">"; }
    static MemberType Type() { return {BinaryType::SystemClass, {}, Name()}; }
    // Built at the first call and then shared by all lists of this element type.
    static const std::shared_ptr<const ClassInfo>& Info() {
        static const auto info = MakeInfo(
            Name(), {},
            {{"items", ArrayOf(Codec<T>::Type())}, {"size", Codec<int>::Type()}, {"version", Codec<int>::Type()}});
        return info;
    }

    static Value Write(const Sequence& values, Document& document) {
        // This reference is used again after more objects have been added, so Document::Add must
        // not move earlier ones.
        Object& list = document.Add(Object::Kind::Class);
        list.info = Info();
        Object& items = ArrayObject(document, Codec<T>::Type());
        for (const T& value : values) items.values.push_back(Codec<T>::Write(value, document));
        Value spare = Value::Null();
        // Spare places hold zero for plain values and null for the rest, so that no empty records
        // are written.
        if constexpr (Primitive<T>) spare = Codec<T>::Write(T{}, document);
        // Five values get eight places, three of them spare. The capacity is never below the
        // count, so nothing is cut off.
        items.values.resize(Capacity(values.size()), spare);
        // The size is the true count without the spare places, and reading depends on it. The
        // version is a constant 0, which helps the same game to give the same bytes.
        list.values = {Value::Of(items), Codec<int>::Write(static_cast<int>(values.size()), document),
                       Codec<int>::Write(0, document)};
        return Value::Of(list);
    }

    static void Read(const Value& value, Loader& loader, Sequence& out) {
        out.clear();
        if (value.kind == Value::Kind::Null) return;
        const Object& list = ClassOf(value, Name());
        loader.Visit(list);
        const Value* items = list.Member("items");
        const Value* size = list.Member("size");
        if (!items || !size) Wrong("a list without its items");
        int count = 0;
        Codec<int>::Read(*size, loader, count);
        // A list without an array is accepted only when it claims to be empty.
        if (items->kind == Value::Kind::Null && count == 0) return;
        const Object& array = ArrayIn(*items, Codec<T>::Type());
        // With four places, a size of 3 reads three values and ignores the spare one, while a size
        // of 5 is refused before anything is read past the end.
        if (count < 0 || static_cast<std::size_t>(count) > array.values.size()) Wrong("a list longer than its items");
        for (int i = 0; i < count; ++i) {
            T element{};
            Codec<T>::Read(array.values[i], loader, element);
            out.push_back(std::move(element));
        }
    }
};

template <class T>
struct Codec<std::vector<T>> : SequenceCodec<std::vector<T>> {};
template <class T>
struct Codec<std::deque<T>> : SequenceCodec<std::deque<T>> {};
template <class T>
struct Codec<std::list<T>> : SequenceCodec<std::list<T>> {};

// The smallest prime from 3 up that holds that many entries: a hash table's count of buckets.
int Buckets(std::size_t count) {
    const auto prime = [](std::size_t n) {
        // Divisors are tried only up to the square root of n, so 3 passes without a single trial.
        for (std::size_t d = 2; d * d <= n; ++d) {
            if (n % d == 0) return false;
        }
        return true;
    };
    // Counts of 0 to 3 give 3, 4 gives 5, and 9 gives 11.
    std::size_t buckets = std::max<std::size_t>(count, 3);
    while (!prime(buckets)) ++buckets;
    return static_cast<int>(buckets);
}

// A map is stored as an array of pairs beside a version, a comparer and a count of buckets. Only
// the pairs are read back; the other three are written to complete the class.
template <Primitive K, class V>
struct Codec<OrderedMap<K, V>> {
    static std::string Name() { return "Map<" + Codec<K>::Name() + "," + Codec<V>::Name() + ">"; }
    static std::string PairName() { return "Pair<" + Codec<K>::Name() + "," + Codec<V>::Name() + ">"; }
    static MemberType Type() { return {BinaryType::SystemClass, {}, Name()}; }

    // A map that never held an entry has no pairs.
    static const std::shared_ptr<const ClassInfo>& Info(bool withPairs) {
        // Makes both shapes once: three members for an empty map, four for one with pairs.
        static const auto make = [](bool pairs) {
            std::vector<std::pair<std::string, MemberType>> members{
                {"version", Codec<int>::Type()},
                {"comparer", {BinaryType::SystemClass, {}, "KeyComparer<" + Codec<K>::Name() + ">"}},
                {"buckets", Codec<int>::Type()}};
            if (pairs) members.emplace_back("pairs", ArrayOf({BinaryType::SystemClass, {}, PairName()}));
            return MakeInfo(Name(), {}, std::move(members));
        };
        static const auto without = make(false), with = make(true);
        return withPairs ? with : without;
    }
    static const std::shared_ptr<const ClassInfo>& ComparerInfo() {
        static const auto info = MakeInfo("KeyComparer<" + Codec<K>::Name() + ">", {}, {});
        return info;
    }
    static const std::shared_ptr<const ClassInfo>& PairInfo() {
        static const auto info = MakeInfo(PairName(), {}, {{"key", Codec<K>::Type()}, {"value", Codec<V>::Type()}});
        return info;
    }

    static Value Write(const OrderedMap<K, V>& map, Document& document) {
        Object& object = document.Add(Object::Kind::Class);
        // The shape chosen here must agree with the values below: the fourth value is added only
        // when the map has entries.
        object.info = Info(!map.empty());
        Object& comparer = document.Add(Object::Kind::Class);
        comparer.info = ComparerInfo();
        object.values = {Codec<int>::Write(0, document), Value::Of(comparer),
                         Codec<int>::Write(map.empty() ? 0 : Buckets(map.size()), document)};
        if (!map.empty()) {
            Object& pairs = ArrayObject(document, {BinaryType::SystemClass, {}, PairName()});
            // Pairs are written in the map's own order, so that order is also the order in the
            // file.
            for (const auto& [key, value] : map) {
                Object& pair = document.Add(Object::Kind::Class);
                pair.info = PairInfo();
                pair.inPlace = true;
                pair.values = {Codec<K>::Write(key, document), Codec<V>::Write(value, document)};
                pairs.values.push_back(Value::Of(pair));
            }
            object.values.push_back(Value::Of(pairs));
        }
        return Value::Of(object);
    }

    static void Read(const Value& value, Loader& loader, OrderedMap<K, V>& out) {
        out.clear();
        if (value.kind == Value::Kind::Null) return;
        const Object& object = ClassOf(value, Name());
        loader.Visit(object);
        const Value* pairs = object.Member("pairs");
        // No pairs at all means an empty map and is no error.
        if (!pairs || pairs->kind == Value::Kind::Null) return;
        const Object& array = ArrayIn(*pairs, {BinaryType::SystemClass, {}, PairName()});
        // No size stands beside the pairs, so each place must hold one. A null among them is
        // refused by ClassOf.
        for (const Value& element : array.values) {
            const Object& pair = ClassOf(element, PairName());
            loader.Visit(pair);
            const Value* key = pair.Member("key");
            const Value* entry = pair.Member("value");
            if (!key || !entry) Wrong("a map entry without its key or value");
            K k{};
            Codec<K>::Read(*key, loader, k);
            // Must come before out[k], which would find the earlier entry and let the second
            // overwrite it.
            if (out.contains(k)) Wrong("a key twice in one map");
            // out[k] adds an empty entry, and the value is then read straight into it.
            Codec<V>::Read(*entry, loader, out[k]);
        }
    }
};

// Chosen for each type that has a Saved list. A field whose type has neither a list nor a codec
// above does not compile.
template <class R>
requires requires { Saved<R>::FIELDS; }
struct Codec<R> {
    static std::string Name() { return std::string(LIBRARY) + "." + Saved<R>::NAME; }
    static MemberType Type() { return {BinaryType::Class, {}, Name(), LIBRARY}; }
    static const std::shared_ptr<const ClassInfo>& Info() {
        static const auto info = [] {
            std::vector<std::pair<std::string, MemberType>> members;
            // The fold runs from left to right, so members are declared in the order of FIELDS.
            std::apply(
                [&](const auto&... field) {
                    (members.emplace_back(field.name, Codec<FieldType<decltype(field)>>::Type()), ...);
                },
                Saved<R>::FIELDS);
            return MakeInfo(Name(), LIBRARY, std::move(members));
        }();
        return info;
    }

    static Value Write(const R& record, Document& document) {
        Object& object = document.Add(Object::Kind::Class);
        object.info = Info();
        // Walks the same FIELDS as Info(), so each value lands at the place of its declared
        // member.
        std::apply(
            [&](const auto&... field) {
                (object.values.push_back(Codec<FieldType<decltype(field)>>::Write(record.*(field.member), document)),
                 ...);
            },
            Saved<R>::FIELDS);
        return Value::Of(object);
    }

    static void Read(const Value& value, Loader& loader, R& out) {
        // Starts from a new record, so a null leaves the defaults that the model itself sets.
        out = R{};
        if (value.kind == Value::Kind::Null) return;
        const Object& object = ClassOf(value, Name());
        loader.Visit(object);
        // Members are found by name, so their order in the file does not matter, and those that
        // FIELDS does not list are ignored.
        std::apply(
            [&](const auto&... field) {
                (ReadField<FieldType<decltype(field)>>(object.Member(field.name), loader, out.*(field.member)), ...);
            },
            Saved<R>::FIELDS);
    }

private:
    // Works out the type of the field from its member pointer, without const or reference, so that
    // it can choose the codec.
    template <class Field>
    using FieldType = std::remove_cvref_t<decltype(std::declval<R&>().*(std::declval<Field>().member))>;

    template <class T>
    static void ReadField(const Value* value, Loader& loader, T& out) {
        if (value) {
            Codec<T>::Read(*value, loader, out);
        } else {
            // Replaces even a default set by the model: a field that a new record starts at 1
            // becomes 0 when the file lacks it.
            out = T{};
        }
    }
};

}  // namespace

std::string WriteSave(const GameDataModel& game) {
    Document document;
    // The value points into the document, which must live until the bytes are written.
    const Value root = Codec<GameDataModel>::Write(game, document);
    return nrbf::Write(*root.object);
}

// Checks form only: types, names, lengths and repeated references. Whether the numbers make sense
// together is for FindNonsense to judge afterwards.
GameDataModel ReadSave(std::string_view bytes) {
    nrbf::Document document;
    try {
        // The limit applies while the graph is built, before any codec sees it.
        document = nrbf::Read(bytes, MAX_SAVE_MEMORY);
    } catch (const nrbf::FormatError& error) {
        // Turned into a SaveError so that callers need to know only one type for a bad file.
        throw SaveError(error.what());
    }
    Loader loader;
    GameDataModel game;
    Codec<GameDataModel>::Read(Value::Of(*document.root), loader, game);
    return game;
}

}  // namespace ostrel
