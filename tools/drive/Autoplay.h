#pragma once

#include <ostream>
#include <string>

namespace ostrel {

class Driver;
struct GameProbe;

// Plays a new game as a sensible player would, up to a rank, and says on reaching each one how long it took: "rank R
// day D minutes M", in days since the first start and minutes spent playing. It returns what went wrong, or nothing.
std::string Autoplay(Driver& driver, const GameProbe& probe, int untilRank, std::ostream& report);

}  // namespace ostrel
