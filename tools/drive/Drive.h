#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/Desktop.h"

namespace ostrel {

// What the drive may ask of the game that it plays, beyond its scene. A scene that gives none of them is still driven:
// the monkey then checks only that the scene lives, and reaches no late game.
class Driver;
class Node;

// A way to screens that random play seldom reaches: a late game that MakeLate makes from the number, at home, then
// what the game is told to do, then the steps of a script, one a line; a step "prepare" tells the game later. The
// tour looks for the screens that it names after each step.
struct TourStop {
    std::vector<std::string> Screens;
    int Late = 0;
    std::function<void()> Prepare;
    std::string Steps;
    // Its screens are taken again on this stop even when play at random showed them already: for a screen that
    // random play shows in a state that says little of it.
    bool Retake = false;
};

struct GameProbe {
    // The rules that hold after every action, whatever the player did: what is broken, or nothing.
    std::function<std::optional<std::string>()> Check;
    // The player is where the game begins: its home screen, with nothing over it.
    std::function<bool()> AtHome;
    // On the way home, what to press next: empty for the back key, else the path of the button that leaves a screen
    // that the back key does not close.
    std::function<std::string()> WayHome;
    // The screen on top, whose buttons must all be within reach; null for none.
    std::function<const Node*()> Topmost;
    // The screen on top chooses the player's settings, such as the language: a tour, which pictures one language,
    // leaves it by the back key.
    std::function<bool()> ChoosesSettings;
    // Names of the screens shown now, and of all that the scene holds.
    std::function<std::vector<std::string>()> Shown, All;
    // Whether the game has loaded, and so can be played.
    std::function<bool()> Ready;
    // Turns the running game into one played for a long time, by the game's own rules: the drive then saves it and
    // starts again from that save. The number picks how far along.
    std::function<void(int)> MakeLate;
    // As MakeLate, at the last rank, with every business of the street bought, raised and run by a capo.
    std::function<void()> MakeBusiest;
    // Times one save of the running game into memory, the disk and its sync aside, in seconds.
    std::function<double()> TimeSave;
    // Plays on from wherever the game is, as a newcomer who goes by the tutorial's talks, arrows and hands and by the
    // mission bar, until the rank is reached, or sooner once `until` is true; throws StepFailure when neither comes.
    std::function<void(Driver&, int, const std::function<bool()>& until)> Follow;
    // The tour's ways to the screens that the monkey has not shown it.
    std::function<std::vector<TourStop>()> Stops;
    // The button that leaves the screen on top, whatever the back key does there; empty for none.
    std::function<std::string()> WayOut;
};

// ostrel-drive's command line: reads the flags, runs the command on the program, and returns the exit status.
int RunDrive(int argc, char** argv, const Program& program, const GameProbe& probe = {});

}  // namespace ostrel
