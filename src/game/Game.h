#pragma once

#include <string>
#include <vector>

#include "engine/runtime/Singleton.h"

namespace ostrel {

// What the command line and the settings file decide. GameSettings::instance() holds those of the running game.
struct GameSettings : Singleton<GameSettings> {
    bool Developer = false;
    std::string ClockUrl;                // Empty: offline.
    std::string AdsAppKey = "c0ae53b9";  // The advertising network's key; a secret, never logged.
    std::string DevServerAddress = "127.0.0.1";
    int DevServerPort = 8080;
};

// Puts the game's one scene into the current Engine. Loading then runs over the following frames.
void StartGame(const GameSettings& settings);

// The picture pages of the loading screen, the game's first picture, which a window may read ahead.
std::vector<std::string> FirstPages();
// The XML files that the game reads before its first picture: the sprite list, then the tables of the first step of
// loading, in their order.
std::vector<std::string> FirstXml();
// The prefab of the game's one scene, which the start builds.
std::string MainPrefab();

}  // namespace ostrel
