#pragma once

#include "engine/runtime/Handle.h"
#include "engine/runtime/Singleton.h"

namespace ostrel {

class Node;

// Holds the ground and scenery of the current street, and hides the city while something else fills the screen.
class MapHandler : public Singleton<MapHandler> {
public:
    void SetMapPanel(Node& mapPanel);
    void LoadMap(int rankId);
    void SetActive(bool bActiveTileMap, bool bActiveBulding);

    Handle<Node> MapPanel, TileMapGO;
};

}  // namespace ostrel
