#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Attributes.h"
#include "platform/Xml.h"

namespace ostrel {

// An element of a prefab with its includes and parameters worked out, ready to be built any number of times.
struct Blueprint {
    std::string Place;  // "FILE:LINE"
    std::vector<std::string> Components;
    Attributes::List Values;
    std::vector<Blueprint> Children;
    bool IsSlot = false;

    // Reads the XML resource that a prefab's name names, as Application::LoadXml does.
    using XmlLoader = std::function<XmlNode(std::string_view prefab)>;

    // Read on first use and kept. Throws ContentError.
    static const Blueprint& Of(std::string_view prefab);
    // Reads and expands a prefab, with all that it includes, on a thread of its own while the caller gets on, as
    // before the first engine while the window opens: the first Of of it takes what was made, or waits for it. The
    // loader must be safe to call from that thread. What Of gives, or the error it throws, is the same either way.
    static void ExpandAhead(std::string prefab, XmlLoader load);
    // Each engine reads the prefabs again, as a test may change them between two. A host whose files never change
    // calls this before the first engine, and every later engine of the process builds from what the first one read.
    static void KeepForProcess();
};

}  // namespace ostrel
