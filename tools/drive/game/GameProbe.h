#pragma once

#include "Drive.h"

namespace ostrel {

// What ostrel-drive checks and prepares in Ostrel itself: the rules that no play may break, where home is, the screens,
// and late games made by the developer's own short cuts.
GameProbe OstrelProbe();

}  // namespace ostrel
