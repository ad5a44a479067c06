#include "backends/host/HostXml.h"

#include <algorithm>
#include <pugixml.hpp>

namespace ostrel {
namespace {

constexpr int MAX_DEPTH = 200;

// Turns rising offsets in a text into line numbers.
class LineCounter {
public:
    explicit LineCounter(std::string_view text) : text_(text) {}

    int At(std::ptrdiff_t offset) {
        const std::ptrdiff_t end = std::clamp(offset, counted_, std::ssize(text_));
        line_ += static_cast<int>(std::count(text_.begin() + counted_, text_.begin() + end, '\n'));
        counted_ = end;
        return line_;
    }

private:
    std::string_view text_;
    std::ptrdiff_t counted_ = 0;
    int line_ = 1;
};

[[noreturn]] void Fail(int line, const std::string& cause) {
    throw XmlError("line " + std::to_string(line) + ": " + cause);
}

XmlNode Convert(pugi::xml_node element, LineCounter& lines, int depth) {
    XmlNode node{element.name(), {}, {}, lines.At(element.offset_debug())};
    if (depth > MAX_DEPTH) Fail(node.Line, "elements are nested too deeply");
    node.Attributes.reserve(std::distance(element.attributes_begin(), element.attributes_end()));
    for (const pugi::xml_attribute attribute : element.attributes()) {
        if (node.Attribute(attribute.name())) Fail(node.Line, std::string(attribute.name()) + " is given twice");
        node.Attributes.emplace_back(attribute.name(), attribute.value());
    }
    for (const pugi::xml_node child : element.children()) {
        if (child.type() == pugi::node_element) node.Children.push_back(Convert(child, lines, depth + 1));
    }
    return node;
}

}  // namespace

XmlNode HostXml::Parse(std::string_view text) {
    LineCounter lines(text);
    pugi::xml_document document;
    const auto result = document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) Fail(lines.At(result.offset), result.description());
    return Convert(document.document_element(), lines, 0);
}

}  // namespace ostrel
