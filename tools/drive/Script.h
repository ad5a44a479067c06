#pragma once

#include <iosfwd>
#include <string>

namespace ostrel {

class Driver;

// Plays a script, one step a line and `#` for comments, and returns the failure as one line: empty when all passed.
// The line names the step's number and its text.
std::string PlayScript(Driver& driver, const std::string& name, const std::string& text, std::ostream& listing);

}  // namespace ostrel
