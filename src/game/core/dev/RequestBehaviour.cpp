/*
 * Reads address and port from the settings on each call, so a change reaches the next request.
 */
#include "game/core/dev/RequestBehaviour.h"

#include "game/Game.h"

namespace ostrel {

std::string DevelopmentServerUrl() {
    const GameSettings& settings = GameSettings::instance();
    return "http://" + settings.DevServerAddress + ":" + std::to_string(settings.DevServerPort) + "/api1/im/pack";
}

}  // namespace ostrel
