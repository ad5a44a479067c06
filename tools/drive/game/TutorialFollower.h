#pragma once

#include <functional>

namespace ostrel {

class Driver;
struct GameProbe;

// Plays on from wherever the game stands, as a newcomer who reads nothing but the screen: the talks are tapped away,
// the boards that only ask for a tap are answered, the guide arrow is followed, the cash is collected, and otherwise
// the mission bar is: a finished mission is claimed, and the others are done by their Do and what it leads to. It
// reads the English texts, which the scripts' games have. It stops once the rank shows and the street is clear, and
// throws StepFailure, saying what it last did, when it gets stuck on the way. When `until` is given it stops as soon as
// that is true, before it acts on what it sees.
void FollowTutorial(Driver& driver, int rank, const GameProbe& probe, const std::function<bool()>& until = {});

}  // namespace ostrel
