#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

namespace ostrel {

class Driver;
struct GameProbe;

// Plays at random, as a child who has the phone: taps on and off the controls, double taps, drags, the back key,
// suspensions, restarts, midnights, a clock set forwards and back, and videos that fail. It plays a new game, then late
// games that the probe makes, and checks the probe's rules after every action and, now and then, that the player can
// still get home. Returns the failure as one line, empty when all held; writes which screens were never reached.
std::string PlayMonkey(Driver& driver, const GameProbe& probe, std::uint64_t seed, int actions, std::ostream& report);

}  // namespace ostrel
