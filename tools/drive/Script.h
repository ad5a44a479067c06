#pragma once

#include <iosfwd>
#include <string>

namespace ostrel {

class Driver;
struct GameProbe;

// Plays a script, one step a line and `#` for comments, and returns the failure as one line: empty when all passed.
// The line names the step's number and its text. The step `follow RANK` hands the game to the probe's follower.
std::string PlayScript(Driver& driver, const GameProbe& probe, const std::string& name, const std::string& text,
                       std::ostream& listing);

}  // namespace ostrel
