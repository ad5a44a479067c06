#pragma once

namespace ostrel {

class Driver;
struct GameProbe;

// Plays on from wherever the game stands, as a newcomer who reads nothing but the screen: the talks are tapped away,
// the guide arrow and hands are followed, and otherwise the mission bar is: a finished mission is claimed, and the
// others are done by their Do and what it leads to. It stops once the rank shows and the street is clear,
// and throws StepFailure, saying what it last did, when it gets stuck on the way.
void FollowTutorial(Driver& driver, int rank, const GameProbe& probe);

}  // namespace ostrel
