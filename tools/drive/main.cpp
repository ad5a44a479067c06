#include "Drive.h"
#include "game/Game.h"
#include "game/GameProbe.h"

int main(int argc, char** argv) {
    return ostrel::RunDrive(argc, argv, {[](const ostrel::DesktopSettings&) { ostrel::StartGame({}); }},
                            ostrel::OstrelProbe());
}
