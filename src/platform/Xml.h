#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ostrel {

// An element of a read document, with its attributes in document order and its child elements.
struct XmlNode {
    std::string Name;
    std::vector<std::pair<std::string, std::string>> Attributes;
    std::vector<XmlNode> Children;
    int Line = 0;

    // Null when absent.
    const std::string* Attribute(std::string_view name) const;
    // The first, or every, element at a path of child names such as "config/Rank".
    const XmlNode* SelectFirst(std::string_view path) const;
    std::vector<const XmlNode*> SelectAll(std::string_view path) const;
};

// Its message names the line and the cause.
class XmlError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads the tables, the language files and the prefabs.
class Xml {
public:
    virtual ~Xml() = default;
    // Returns the root element; throws XmlError with the line and the cause.
    virtual XmlNode Parse(std::string_view text) = 0;
};

}  // namespace ostrel
