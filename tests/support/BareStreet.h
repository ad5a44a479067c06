#pragma once

#include <string>

#include "backends/headless/MemoryFiles.h"

namespace ostrel {

// Stands in bare buildings and maps for those of every business and rank, so that a street stands up in a test
// without its screens: each building is a handler with an empty animation, each map an empty tile map.
inline void UseBareStreet(MemoryFiles& disk, int highestId = 100) {
    disk.SetResource("Prefabs/Building.xml", R"(<Node with="BusinessHandler"><Node name="Animation"/></Node>)");
    for (int id = 1; id <= highestId; ++id) {
        disk.SetResource("Prefabs/Building/Building_" + std::to_string(id) + ".xml", "<Node/>");
        disk.SetResource("Prefabs/Map/Map" + std::to_string(id) + ".xml", R"(<Node><Node name="Tilemap"/></Node>)");
    }
}

}  // namespace ostrel
