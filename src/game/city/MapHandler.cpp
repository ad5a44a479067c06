/*
 * Replaces the map under MapPanel with the prefab of a rank and keeps hold of its Tilemap, so that
 * SetActive can switch the ground directly and the buildings through BusinessManager's event.
 */
#include "game/city/MapHandler.h"

#include "engine/scene/Prefab.h"
#include "game/city/BusinessManager.h"

namespace ostrel {

void MapHandler::SetMapPanel(Node& mapPanel) { MapPanel = mapPanel; }

void MapHandler::LoadMap(int rankId) {
    Node* panel = MapPanel.Get();
    if (!panel) return;
    // Earlier maps go before the new one is created, so the panel never holds two streets' ground
    // at once.
    const std::vector<Node*> old = panel->Children();
    for (auto map = old.rbegin(); map != old.rend(); ++map) (*map)->Destroy();
    Node& map = Instantiate("Prefabs/Map/Map" + std::to_string(rankId), *panel);
    map.SetWorldPosition({});
    TileMapGO = map.Find("Tilemap");
}

void MapHandler::SetActive(bool bActiveTileMap, bool bActiveBulding) {
    if (Node* tiles = TileMapGO.Get()) tiles->SetActive(bActiveTileMap);
    BusinessManager::instance().ChangeStateBuilding(bActiveBulding);
}

}  // namespace ostrel
