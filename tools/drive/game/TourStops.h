#pragma once

#include <vector>

#include "Drive.h"

namespace ostrel {

// The tour's ways to the screens of Ostrel that random play seldom shows: a fight won and lost, the world campaign,
// the exchange of capos, a business's details, the shop's offers, and the notices that only time brings.
std::vector<TourStop> TourStops();

}  // namespace ostrel
