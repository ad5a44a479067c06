#pragma once

#include "app/Desktop.h"

namespace ostrel {

// ostrel-drive's command line: reads the flags, runs the command on the program, and returns the exit status.
int RunDrive(int argc, char** argv, const Program& program);

}  // namespace ostrel
