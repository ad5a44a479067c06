/*
 * Hands RunDesktop the game as its Program: a function that copies the decided desktop settings
 * into GameSettings and starts the game, along with the first pages, XML files and prefab.
 */
#include "app/Desktop.h"
#include "game/Game.h"

int main(int argc, char** argv) {
    return ostrel::RunDesktop(argc, argv,
                              {[](const ostrel::DesktopSettings& desktop) {
                                   ostrel::GameSettings settings;
                                   settings.Developer = desktop.Developer;
                                   settings.ClockUrl = desktop.ClockUrl;
                                   // Copied only when set; otherwise GameSettings keeps the key it
                                   // was built with.
                                   if (desktop.AdsAppKey) settings.AdsAppKey = *desktop.AdsAppKey;
                                   settings.DevServerAddress = desktop.DevServerAddress;
                                   settings.DevServerPort = desktop.DevServerPort;
                                   ostrel::StartGame(settings);
                               },
                               ostrel::FirstPages(), ostrel::FirstXml(), ostrel::MainPrefab()});
}
