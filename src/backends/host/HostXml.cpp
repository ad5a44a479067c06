/*
 * Parses XML into XmlNode trees, either when asked or ahead of time on one worker thread.
 * ParseAhead reads the files on the caller's thread and fills ahead_ before the worker starts; the
 * worker then parses entry by entry and publishes each result under mutex_. Parse looks for an
 * entry with the same text, waits until it is done and takes it out, or parses on its own thread
 * when there is none.
 */
#include "backends/host/HostXml.h"

#include <algorithm>
#include <pugixml.hpp>

#include "backends/host/HostFiles.h"
#include "backends/host/Resources.h"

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
    // Taken before the children are converted, because the counter only goes forward.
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

XmlNode ParseText(std::string_view text) {
    LineCounter lines(text);
    pugi::xml_document document;
    const auto result = document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) Fail(lines.At(result.offset), result.description());
    return Convert(document.document_element(), lines, 0);
}

}  // namespace

HostXml::~HostXml() {
    {
        // The worker looks at stop_ after each document, so the join waits for one document at
        // most.
        const std::lock_guard lock(mutex_);
        stop_ = true;
    }
    if (worker_.joinable()) worker_.join();
}

XmlNode HostXml::Parse(std::string_view text) {
    {
        std::unique_lock lock(mutex_);
        for (auto ahead = ahead_.begin(); ahead != ahead_.end(); ++ahead) {
            if (ahead->text.size() != text.size() || ahead->text != text) continue;
            parsed_.wait(lock, [&] { return ahead->done; });
            // The worker no longer touches an entry that is done, so it can be moved out and
            // erased.
            Ahead taken = std::move(*ahead);
            ahead_.erase(ahead);
            if (taken.error) std::rethrow_exception(taken.error);
            return std::move(*taken.root);
        }
    }
    return ParseText(text);
}

void HostXml::ParseAhead(const std::vector<std::string>& files) {
    // The worker stays joinable until the destructor, so only the first call has an effect.
    if (worker_.joinable()) return;
    // Pointers into a std::list stay valid when Parse erases other entries.
    std::vector<Ahead*> queue;
    for (const std::string& file : files) {
        std::optional<std::string> text;
        try {
            text = Resources::Read(file);
        } catch (const FileError&) {
        }
        // One that cannot be read now is read and parsed when it is asked for, and fails then as it would have.
        if (text) queue.push_back(&ahead_.emplace_back(Ahead{std::move(*text), std::nullopt, nullptr, false}));
    }
    worker_ = std::thread([this, queue] {
        for (Ahead* ahead : queue) {
            std::optional<XmlNode> root;
            std::exception_ptr error;
            try {
                root = ParseText(ahead->text);
            } catch (...) {
                // Carried over to Parse, which throws it on the caller's thread; escaping from the
                // worker it would end the program.
                error = std::current_exception();
            }
            const std::lock_guard lock(mutex_);
            ahead->root = std::move(root);
            ahead->error = error;
            ahead->done = true;
            parsed_.notify_all();
            if (stop_) return;
        }
    });
}

}  // namespace ostrel
