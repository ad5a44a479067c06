#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/Settings.h"

namespace ostrel {

// What the desktop shell runs: the game, or a test's own scene. Start puts the scene into the running Engine.
struct Program {
    std::function<void(const DesktopSettings&)> Start;
    // The picture pages that its first frame draws, read from the disk while the scene is built.
    std::vector<std::string> FirstPages = {};
    // The XML resource files that it reads first, in their order, parsed while the window opens.
    std::vector<std::string> FirstXml = {};
    // The prefab that it builds first, expanded while the window opens.
    std::string FirstPrefab = {};
};

// Reads the flags and the settings, opens the window, and runs frames in real time until the player quits. Returns
// the exit status; every failure before play is one line on the standard error.
int RunDesktop(int argc, char** argv, const Program& program);

}  // namespace ostrel
