#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>

namespace ostrel {

class Driver;
struct GameProbe;

// Plays at random, as a child who has the phone: taps on and off the controls, double taps, drags, the back key,
// suspensions, restarts, midnights, a clock set forwards and back, and videos that fail. It plays a new game, then late
// games that the probe makes, and checks the probe's rules after every action and, now and then, that the player can
// still get home. Returns the failure as one line, empty when all held; writes which screens were never reached. The
// watcher, when given, is called at the start of each game and after every action that passed, and may throw; with a
// watcher, the settings stay as they are.
std::string PlayMonkey(Driver& driver, const GameProbe& probe, std::uint64_t seed, int actions, std::ostream& report,
                       const std::function<void()>& watch = {});

// Runs frames until the probe says that the game has loaded; throws StepFailure after a minute.
void AwaitReady(Driver& driver, const GameProbe& probe);
// Leads the player home by the back key, and the buttons of screens that it does not close; returns why it could not.
std::string WalkHome(Driver& driver, const GameProbe& probe);

}  // namespace ostrel
