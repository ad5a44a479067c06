#include "game/Game.h"

#include "engine/scene/Prefab.h"
#include "engine/scene/Scene.h"

namespace ostrel {

void StartGame(const GameSettings& settings) {
    GameSettings::instance() = settings;
    Instantiate("Prefabs/Main", Scene::instance().Root());
}

}  // namespace ostrel
