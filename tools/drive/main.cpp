/*
 * Hands the command line to RunDrive with a callback that starts the game and the probe for it.
 */
#include "Drive.h"
#include "game/Game.h"
#include "game/GameProbe.h"

int main(int argc, char** argv) {
    return ostrel::RunDrive(argc, argv, {[](const ostrel::DesktopSettings& desktop) {
                                ostrel::GameSettings settings;
                                // Only Developer carries over from the desktop settings; the rest
                                // stays as GameSettings initialises it.
                                settings.Developer = desktop.Developer;
                                ostrel::StartGame(settings);
                            }},
                            ostrel::OstrelProbe());
}
