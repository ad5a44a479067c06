/*
 * Searches a tree of XML nodes by slash-separated child names. Results are pointers into the tree,
 * so they hold only while its nodes stay in place.
 */
#include "platform/Xml.h"

namespace ostrel {
namespace {

// Matches one name per level and descends into every child that fits, so `a/b` finds each b under
// each a, in the order of Children.
void Collect(const XmlNode& node, std::string_view path, std::vector<const XmlNode*>& found) {
    const size_t slash = path.find('/');
    for (const XmlNode& child : node.Children) {
        if (child.Name != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) {
            found.push_back(&child);
        } else {
            Collect(child, path.substr(slash + 1), found);
        }
    }
}

}  // namespace

const std::string* XmlNode::Attribute(std::string_view name) const {
    for (const auto& [key, value] : Attributes) {
        if (key == name) return &value;
    }
    return nullptr;
}

const XmlNode* XmlNode::SelectFirst(std::string_view path) const {
    const std::vector<const XmlNode*> all = SelectAll(path);
    return all.empty() ? nullptr : all.front();
}

std::vector<const XmlNode*> XmlNode::SelectAll(std::string_view path) const {
    std::vector<const XmlNode*> found;
    Collect(*this, path, found);
    return found;
}

}  // namespace ostrel
