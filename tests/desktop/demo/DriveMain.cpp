#include "DemoBoard.h"
#include "Drive.h"
#include "backends/host/Resources.h"

// ostrel-drive with the engine's own scene in place of the game.
int main(int argc, char** argv) {
    ostrel::Resources::AddFolder(OSTREL_DEMO_RESOURCES);
    return ostrel::RunDrive(argc, argv, {[](const ostrel::DesktopSettings&) { ostrel::StartDemo(); }});
}
