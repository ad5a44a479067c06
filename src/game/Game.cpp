/*
 * Starts the game and names the assets its first moments need. StartGame publishes the settings,
 * connects the engine's text lookup to Localize and builds the main prefab under the scene root.
 */
#include "game/Game.h"

#include "engine/scene/Prefab.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "game/core/framework/LocalizeManager.h"

namespace ostrel {

void StartGame(const GameSettings& settings) {
    GameSettings::instance() = settings;
    // Labels with a key show its text in the player's language.
    TextSource::instance().Lookup = [](std::string_view key) { return Localize(key); };
    // Comes last, so that objects built from the prefab find the settings and the text lookup
    // already in place.
    Instantiate(MainPrefab(), Scene::instance().Root());
}

std::string MainPrefab() { return "Prefabs/Main"; }

std::vector<std::string> FirstPages() { return {"Atlases/loading_0", "Atlases/loading_bar_0"}; }

std::vector<std::string> FirstXml() {
    return {"Sprites.xml",
            "XmlConfigs/ExclusiveContractConfig.xml",
            "XmlConfigs/BusinessConfig.xml",
            "XmlConfigs/ManagerConfig.xml",
            "XmlConfigs/CommonConfig.xml",
            "XmlConfigs/RankConfig.xml",
            "XmlConfigs/MissionConfig.xml",
            "XmlConfigs/EvolveConfig.xml",
            "XmlConfigs/CigarFightConfig.xml",
            "XmlConfigs/ConquerTheWorldConfig.xml"};
}

}  // namespace ostrel
