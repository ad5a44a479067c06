#include "engine/scene/Blueprint.h"

#include <map>
#include <sstream>

#include "engine/runtime/Application.h"
#include "engine/runtime/Singleton.h"
#include "platform/Xml.h"

namespace ostrel {

namespace {

using Parameters = std::map<std::string, std::string, std::less<>>;

constexpr std::string_view PARAMETER_PREFIX = "param.";
constexpr int MAX_INCLUDE_DEPTH = 32;

struct Library : Singleton<Library> {
    std::map<std::string, XmlNode, std::less<>> sources;
    std::map<std::string, Blueprint, std::less<>> blueprints;
};

bool keptForProcess = false;

// The engine's own library, or the process's when its resources never change.
Library& Books() {
    if (!keptForProcess) return Library::instance();
    static Library process;
    return process;
}

// One use of a prefab's file.
struct Source {
    std::string prefab;
    const XmlNode* root;
    Parameters parameters;
    int depth;
};

Source Open(const std::string& prefab, int depth) {
    auto& sources = Books().sources;
    auto found = sources.find(prefab);
    if (found == sources.end()) {
        try {
            found = sources.emplace(prefab, Application::LoadXml(prefab)).first;
        } catch (const XmlError& error) {
            throw ContentError(error.what());
        }
    }
    Source source{prefab, &found->second, {}, depth};
    for (const auto& [name, value] : source.root->Attributes) {
        if (name.starts_with(PARAMETER_PREFIX)) source.parameters[name.substr(PARAMETER_PREFIX.size())] = value;
    }
    return source;
}

std::string Substitute(std::string text, const Parameters& parameters) {
    for (std::size_t open = text.find('{'); open != text.npos; open = text.find('{', open)) {
        const std::size_t close = text.find('}', open);
        if (close == text.npos) break;
        const auto parameter = parameters.find(std::string_view(text).substr(open + 1, close - open - 1));
        if (parameter != parameters.end()) text.replace(open, close - open + 1, parameter->second);
        open += parameter != parameters.end() ? parameter->second.size() : 1;
    }
    return text;
}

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

void SetValue(Blueprint& blueprint, const std::string& name, const std::string& value) {
    if (name == "with") {
        std::istringstream words(value);
        for (std::string word; words >> word;) blueprint.Components.push_back(word);
    } else if (name != "slot" && name != "if" && name != "unless" && !value.empty()) {
        std::erase_if(blueprint.Values, [&](const auto& earlier) { return earlier.first == name; });
        blueprint.Values.emplace_back(name, value);
    }
}

Blueprint Expand(const XmlNode& element, const Source& source);

// Takes the included prefab's parameters out of the values.
Blueprint ExpandInclude(std::string tag, Attributes::List& values, const Source& includer) {
    if (includer.depth >= MAX_INCLUDE_DEPTH) throw ContentError(includer.prefab + ".xml: it includes itself");
    std::ranges::replace(tag, '.', '/');
    Source source = Open("Prefabs/" + tag, includer.depth + 1);
    std::erase_if(values, [&](const auto& value) {
        const auto parameter = source.parameters.find(value.first);
        if (parameter != source.parameters.end()) parameter->second = value.second;
        return parameter != source.parameters.end();
    });
    return Expand(*source.root, source);
}

Blueprint Expand(const XmlNode& element, const Source& source) {
    Attributes::List values;
    for (const auto& [name, value] : element.Attributes) {
        if (!name.starts_with(PARAMETER_PREFIX)) values.emplace_back(name, Substitute(value, source.parameters));
    }

    Blueprint blueprint;
    if (element.Name.find('.') != std::string::npos) {
        blueprint = ExpandInclude(element.Name, values, source);
    } else if (element.Name != "Node") {
        blueprint.Components.push_back(element.Name);
    }
    const std::string place = source.prefab + ".xml:" + std::to_string(element.Line);
    blueprint.Place = blueprint.Place.empty() ? place : place + " < " + blueprint.Place;
    for (const auto& [name, value] : values) SetValue(blueprint, name, value);

    Blueprint* slot = FindSlot(blueprint);
    if (!slot) slot = &blueprint;
    slot->IsSlot = element.Attribute("slot") != nullptr;
    for (const XmlNode& child : element.Children) {
        if (IsIncluded(child, source)) slot->Children.push_back(Expand(child, source));
    }
    return blueprint;
}

}  // namespace

const Blueprint& Blueprint::Of(std::string_view prefab) {
    auto& blueprints = Books().blueprints;
    if (const auto found = blueprints.find(prefab); found != blueprints.end()) return found->second;
    const Source source = Open(std::string(prefab), 0);
    return blueprints.emplace(prefab, Expand(*source.root, source)).first->second;
}

void Blueprint::KeepForProcess() { keptForProcess = true; }

}  // namespace ostrel
