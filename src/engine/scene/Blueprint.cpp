/*
 * Turns prefab XML into blueprint trees and keeps both the files read and the finished trees by
 * name. Expansion is recursive: an element with a dot in its name expands another file's root,
 * then lays its own values and children over the result. One prefab at a time may be expanded
 * ahead on another thread into a separate library, which is merged when Of first asks for that
 * prefab. The record of that work has no lock, so Of and ExpandAhead belong on the same thread.
 */
#include "engine/scene/Blueprint.h"

#include <future>
#include <map>
#include <optional>
#include <sstream>
#include <system_error>

#include "engine/runtime/Application.h"
#include "engine/runtime/Singleton.h"
#include "platform/Xml.h"

namespace ostrel {

namespace {

using Parameters = std::map<std::string, std::string, std::less<>>;

constexpr std::string_view PARAMETER_PREFIX = "param.";
constexpr int MAX_INCLUDE_DEPTH = 32;

struct Library : Singleton<Library> {
    // Source::root points into this map. That holds while nested includes add files, as a std::map
    // never moves its entries.
    std::map<std::string, XmlNode, std::less<>> sources;
    // Holds prefabs asked for by name. An included one is expanded anew at each use, since its
    // parameters and slot content differ.
    std::map<std::string, Blueprint, std::less<>> blueprints;
};

// A prefab being expanded on a thread of its own, into a library of its own.
struct Ahead {
    std::string prefab;
    std::future<Library> library;
};
std::optional<Ahead> ahead;

bool keptForProcess = false;

// The engine's own library, or the process's when its resources never change.
Library& Books() {
    if (!keptForProcess) return Library::instance();
    static Library process;
    return process;
}

// Where an expansion keeps what it reads and makes, and how it reads a prefab's file.
struct Shelf {
    Library& books;
    const Blueprint::XmlLoader& load;
};

// One use of a prefab's file.
struct Source {
    std::string prefab;
    const XmlNode* root;
    Parameters parameters;
    int depth;
};

Source Open(const Shelf& shelf, const std::string& prefab, int depth) {
    auto& sources = shelf.books.sources;
    auto found = sources.find(prefab);
    if (found == sources.end()) {
        try {
            // A load that throws stores nothing, so the next use reads the file again.
            found = sources.emplace(prefab, shelf.load(prefab)).first;
        } catch (const XmlError& error) {
            throw ContentError(error.what());
        }
    }
    Source source{prefab, &found->second, {}, depth};
    // The root's param. attributes declare the parameters and their defaults: param.title="Shop"
    // gives title the value Shop.
    for (const auto& [name, value] : source.root->Attributes) {
        if (name.starts_with(PARAMETER_PREFIX)) source.parameters[name.substr(PARAMETER_PREFIX.size())] = value;
    }
    return source;
}

// Replaces each {name} that is a known parameter and leaves the others as they stand. With title
// as Shop, "{x{title}" becomes "{xShop": the name "x{title" is unknown, so the search resumes one
// character on.
std::string Substitute(std::string text, const Parameters& parameters) {
    for (std::size_t open = text.find('{'); open != text.npos; open = text.find('{', open)) {
        const std::size_t close = text.find('}', open);
        if (close == text.npos) break;
        const auto parameter = parameters.find(std::string_view(text).substr(open + 1, close - open - 1));
        if (parameter != parameters.end()) text.replace(open, close - open + 1, parameter->second);
        // Skipping the inserted text keeps braces within a value from being expanded again, which
        // could otherwise go on for ever.
        open += parameter != parameters.end() ? parameter->second.size() : 1;
    }
    return text;
}

// A condition holds unless it comes out empty or as "false". One naming an unknown parameter keeps
// its braces and so holds. Expand asks this of children only, so a root's own condition has no
// effect.
bool IsIncluded(const XmlNode& element, const Source& source) {
    const auto holds = [&](const std::string& condition) {
        const std::string value = Substitute(condition, source.parameters);
        return !value.empty() && value != "false";
    };
    const std::string *required = element.Attribute("if"), *excluded = element.Attribute("unless");
    return (!required || holds(*required)) && !(excluded && holds(*excluded));
}

Blueprint* FindSlot(Blueprint& blueprint) {
    if (blueprint.IsSlot) return &blueprint;
    for (Blueprint& child : blueprint.Children) {
        if (Blueprint* slot = FindSlot(child)) return slot;
    }
    return nullptr;
}

// "with" adds to the components, while other values replace earlier ones of the same name. An
// empty value is dropped, so what the included prefab set stays in force.
void SetValue(Blueprint& blueprint, const std::string& name, const std::string& value) {
    if (name == "with") {
        std::istringstream words(value);
        for (std::string word; words >> word;) blueprint.Components.push_back(word);
    } else if (name != "slot" && name != "if" && name != "unless" && !value.empty()) {
        std::erase_if(blueprint.Values, [&](const auto& earlier) { return earlier.first == name; });
        blueprint.Values.emplace_back(name, value);
    }
}

Blueprint Expand(const Shelf& shelf, const XmlNode& element, const Source& source);

// Takes the included prefab's parameters out of the values.
Blueprint ExpandInclude(const Shelf& shelf, std::string tag, Attributes::List& values, const Source& includer) {
    // The prefab asked for has depth 0 and each include adds one, so a cycle ends here instead of
    // exhausting the stack.
    if (includer.depth >= MAX_INCLUDE_DEPTH) throw ContentError(includer.prefab + ".xml: it includes itself");
    std::ranges::replace(tag, '.', '/');
    Source source = Open(shelf, "Prefabs/" + tag, includer.depth + 1);
    // Only declared parameters are taken, and even an empty value overrides the default. What
    // remains in values is set on the included root by Expand.
    std::erase_if(values, [&](const auto& value) {
        const auto parameter = source.parameters.find(value.first);
        if (parameter != source.parameters.end()) parameter->second = value.second;
        return parameter != source.parameters.end();
    });
    return Expand(shelf, *source.root, source);
}

Blueprint Expand(const Shelf& shelf, const XmlNode& element, const Source& source) {
    Attributes::List values;
    for (const auto& [name, value] : element.Attributes) {
        // Values are filled in with this file's parameters before they are handed to an include,
        // which knows only its own.
        if (!name.starts_with(PARAMETER_PREFIX)) values.emplace_back(name, Substitute(value, source.parameters));
    }

    Blueprint blueprint;
    if (element.Name.find('.') != std::string::npos) {
        blueprint = ExpandInclude(shelf, element.Name, values, source);
    } else if (element.Name != "Node") {
        blueprint.Components.push_back(element.Name);
    }
    const std::string place = source.prefab + ".xml:" + std::to_string(element.Line);
    // The outermost use comes first, as in "Prefabs/Shop.xml:3 < Prefabs/Ui/Button.xml:1".
    blueprint.Place = blueprint.Place.empty() ? place : place + " < " + blueprint.Place;
    for (const auto& [name, value] : values) SetValue(blueprint, name, value);

    // Looked for before this element's children are added, so it can only come from an included
    // prefab. A slot among those children is left for whoever includes this file.
    Blueprint* slot = FindSlot(blueprint);
    if (!slot) slot = &blueprint;
    // Filling a slot closes it, unless this element is marked as a slot too: then the same place
    // stays open to the next includer.
    slot->IsSlot = element.Attribute("slot") != nullptr;
    for (const XmlNode& child : element.Children) {
        if (IsIncluded(child, source)) slot->Children.push_back(Expand(shelf, child, source));
    }
    return blueprint;
}

// The tree is stored only once it is complete, so a failed expansion leaves no blueprint behind,
// though the files already read stay.
const Blueprint& ExpandInto(Library& books, const std::string& prefab, const Blueprint::XmlLoader& load) {
    const Shelf shelf{books, load};
    const Source source = Open(shelf, prefab, 0);
    return books.blueprints.emplace(prefab, Expand(shelf, *source.root, source)).first->second;
}

// What was expanded ahead joins the library, once it is done. One that failed is forgotten: expanded again, the
// prefab fails as it would have without it.
void TakeAhead(Library& books, std::string_view prefab) {
    if (!ahead || ahead->prefab != prefab) return;
    std::optional<Library> made;
    try {
        made = ahead->library.get();
    } catch (...) {
    }
    ahead.reset();
    if (!made) return;
    // Entries already present win, so references that Of has handed out keep their content.
    for (auto& [name, source] : made->sources) books.sources.try_emplace(name, std::move(source));
    for (auto& [name, blueprint] : made->blueprints) books.blueprints.try_emplace(name, std::move(blueprint));
}

}  // namespace

const Blueprint& Blueprint::Of(std::string_view prefab) {
    Library& books = Books();
    if (const auto found = books.blueprints.find(prefab); found != books.blueprints.end()) return found->second;
    TakeAhead(books, prefab);
    if (const auto found = books.blueprints.find(prefab); found != books.blueprints.end()) return found->second;
    return ExpandInto(books, std::string(prefab), [](std::string_view file) { return Application::LoadXml(file); });
}

void Blueprint::ExpandAhead(std::string prefab, XmlLoader load) {
    // Destroying a future from std::async waits for its thread, so a second call blocks until the
    // earlier expansion ends.
    ahead.reset();
    try {
        // The thread gets its own copy of the name, as the original is moved into the record
        // below.
        std::future<Library> library = std::async(std::launch::async, [prefab, load = std::move(load)] {
            Library books;
            ExpandInto(books, prefab, load);
            return books;
        });
        ahead.emplace(Ahead{std::move(prefab), std::move(library)});
    } catch (const std::system_error&) {
        // No thread to spare: the first use expands it, as it would have.
    }
}

void Blueprint::KeepForProcess() { keptForProcess = true; }

}  // namespace ostrel
