#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Attributes.h"

namespace ostrel {

// An element of a prefab with its includes and parameters worked out, ready to be built any number of times.
struct Blueprint {
    std::string Place;  // "FILE:LINE"
    std::vector<std::string> Components;
    Attributes::List Values;
    std::vector<Blueprint> Children;
    bool IsSlot = false;

    // Read on first use and kept. Throws ContentError.
    static const Blueprint& Of(std::string_view prefab);
    // Each engine reads the prefabs again, as a test may change them between two. A host whose files never change
    // calls this before the first engine, and every later engine of the process builds from what the first one read.
    static void KeepForProcess();
};

}  // namespace ostrel
