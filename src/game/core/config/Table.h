#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace ostrel {

struct XmlNode;

// Its message is one line: the file and, where there is one, the element and the attribute.
class TableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An element of a configuration table. Whatever is missing or malformed throws TableError, which ends the game.
//
//     for (const TableRow& row : LoadTable("BusinessConfig").Child("Businesses").Rows("Business"))
//         row.AddUnique(m_BusinessMap, "ID", row.Int("ID"), ReadBusiness(row));
class TableRow {
public:
    // The first element at a path of child names, which must exist; and all of them, which may be none.
    TableRow Child(std::string_view path) const;
    std::vector<TableRow> Rows(std::string_view path) const;
    // Every child element, whatever its name.
    std::vector<TableRow> Rows() const;
    bool HasChild(std::string_view path) const;

    bool Has(std::string_view attribute) const;
    const std::string& String(std::string_view attribute) const;
    int Int(std::string_view attribute) const;
    std::uint8_t Byte(std::string_view attribute) const;
    float Float(std::string_view attribute) const;
    double Double(std::string_view attribute) const;
    // "true" or "false" in any case, or 1 or 0.
    bool Bool(std::string_view attribute) const;

    // Adds to a map; a key that is already there is a fault of that attribute.
    template <class Map, class Key, class Value>
    void AddUnique(Map& map, std::string_view attribute, Key key, Value&& value) const {
        if (!map.emplace(key, std::forward<Value>(value)).second) Fail(attribute, "repeats that of an earlier row");
    }
    // For a reader's own checks: Fail("BusinessID", "names no business"). The attribute may be empty.
    [[noreturn]] void Fail(std::string_view attribute, const std::string& cause) const;

private:
    friend TableRow LoadTable(std::string_view name);
    struct Document;
    TableRow(std::shared_ptr<const Document> document, const XmlNode& node);

    std::shared_ptr<const Document> document_;
    const XmlNode* node_;
};

// The root element of "XmlConfigs/NAME".
TableRow LoadTable(std::string_view name);

}  // namespace ostrel
