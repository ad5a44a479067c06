#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

namespace ostrel {

class Driver;
struct GameProbe;

// Walks through the game as the monkey plays it, from a new game and from late ones, and writes one picture into the
// folder of every screen the first time that it is shown, once it has opened. Each picture is audited: a text that
// leaves its box or is a key's name, and a button of the topmost screen that no tap reaches, are failures, listed
// with the screen. Returns the failures, one a line, empty when there were none; writes the screens reached.
std::string Tour(Driver& driver, const GameProbe& probe, std::uint64_t seed, const std::string& folder,
                 std::ostream& report);

}  // namespace ostrel
