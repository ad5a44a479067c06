#include "DemoBoard.h"
#include "app/Desktop.h"
#include "backends/host/Resources.h"

// The desktop program with the engine's own scene in place of the game.
int main(int argc, char** argv) {
    ostrel::Resources::AddFolder(OSTREL_DEMO_RESOURCES);
    return ostrel::RunDesktop(argc, argv, {[](const ostrel::DesktopSettings&) { ostrel::StartDemo(); }});
}
