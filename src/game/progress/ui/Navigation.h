#pragma once

#include "game/progress/Destination.h"

namespace ostrel {

// Opens the tab on which that place is.
void NavigateTo(Destination destination);

}  // namespace ostrel
