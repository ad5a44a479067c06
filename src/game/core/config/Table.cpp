/*
 * Loads an XML file into a tree and hands out TableRow objects that point at its elements.
 * LoadTable puts the tree in a shared Document, and Child and Rows pass that Document on, so a row
 * stays valid after the root row is gone. The typed getters fetch their text through String, which
 * catches a missing attribute, and then accept it only if the whole of it parses. What they refuse
 * goes to Fail, which adds the place to the message and throws.
 */
#include "game/core/config/Table.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/runtime/Application.h"
#include "platform/Xml.h"

namespace ostrel {

// Rows hold bare pointers into root, so the tree must not change once the first row exists; they
// see it only as const.
struct TableRow::Document {
    std::string file;
    XmlNode root;
};

namespace {

// Numbers are written with "." whatever the machine's locale, and nothing may follow them.
template <class Number>
bool ParseNumber(const std::string& text, Number& value) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars stops without an error at the first character it cannot use: "12abc" yields 12
    // with stop at the a, and only the comparison with end refuses it. Leading spaces and a plus
    // sign are refused too.
    return error == std::errc() && stop == end && !text.empty();
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

}  // namespace

TableRow::TableRow(std::shared_ptr<const Document> document, const XmlNode& node)
    : document_(std::move(document)), node_(&node) {}

TableRow TableRow::Child(std::string_view path) const {
    const XmlNode* child = node_->SelectFirst(path);
    if (!child) Fail("", "has no element " + std::string(path));
    return TableRow(document_, *child);
}

std::vector<TableRow> TableRow::Rows(std::string_view path) const {
    std::vector<TableRow> rows;
    for (const XmlNode* child : node_->SelectAll(path)) rows.push_back(TableRow(document_, *child));
    return rows;
}

std::vector<TableRow> TableRow::Rows() const {
    std::vector<TableRow> rows;
    for (const XmlNode& child : node_->Children) rows.push_back(TableRow(document_, child));
    return rows;
}

bool TableRow::HasChild(std::string_view path) const { return node_->SelectFirst(path) != nullptr; }

bool TableRow::Has(std::string_view attribute) const { return node_->Attribute(attribute) != nullptr; }

const std::string& TableRow::String(std::string_view attribute) const {
    const std::string* value = node_->Attribute(attribute);
    if (!value) Fail(attribute, "is missing");
    return *value;
}

int TableRow::Int(std::string_view attribute) const {
    const std::string& text = String(attribute);
    int value = 0;
    if (!ParseNumber(text, value)) Fail(attribute, Quoted(text) + " is not a whole number in the range of an int");
    return value;
}

std::uint8_t TableRow::Byte(std::string_view attribute) const {
    const std::string& text = String(attribute);
    int value = 0;
    if (!ParseNumber(text, value) || value < 0 || value > 255)
        Fail(attribute, Quoted(text) + " is not a whole number from 0 to 255");
    return static_cast<std::uint8_t>(value);
}

float TableRow::Float(std::string_view attribute) const {
    const std::string& text = String(attribute);
    float value = 0;
    // from_chars also accepts "inf" and "nan", hence the test for a finite value.
    if (!ParseNumber(text, value) || !std::isfinite(value)) Fail(attribute, Quoted(text) + " is not a number");
    return value;
}

double TableRow::Double(std::string_view attribute) const {
    const std::string& text = String(attribute);
    double value = 0;
    if (!ParseNumber(text, value) || !std::isfinite(value)) Fail(attribute, Quoted(text) + " is not a number");
    return value;
}

bool TableRow::Bool(std::string_view attribute) const {
    const std::string& text = String(attribute);
    std::string lower;
    for (const char c : text) lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    if (lower == "true" || lower == "1") return true;
    if (lower == "false" || lower == "0") return false;
    Fail(attribute, Quoted(text) + " is neither true nor false");
}

void TableRow::Fail(std::string_view attribute, const std::string& cause) const {
    std::string line = document_->file + ": element " + node_->Name + " (line " + std::to_string(node_->Line) + ")";
    if (!attribute.empty()) line += ", attribute " + std::string(attribute);
    throw TableError(line + ": " + cause);
}

TableRow LoadTable(std::string_view name) {
    const std::string path = "XmlConfigs/" + std::string(name);
    auto document = std::make_shared<TableRow::Document>();
    document->file = path + ".xml";
    try {
        document->root = Application::LoadXml(path);
    } catch (const XmlError& error) {
        // It names the file already.
        throw TableError(error.what());
    }
    // Taken before document is moved from: within one call the move could come first and leave a
    // null pointer to read root through. The Document itself stays where it is, so the reference
    // remains good.
    const XmlNode& root = document->root;
    return TableRow(std::move(document), root);
}

}  // namespace ostrel
