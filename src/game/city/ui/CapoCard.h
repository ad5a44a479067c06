#pragma once

#include "engine/scene/Node.h"

namespace ostrel {

struct ManagerModel;

// Fills a City.CapoCard with a capo. Stars come in tiers of five: seven stars show two of the second tier.
void FillCapoCard(Node& card, const ManagerModel& capo);

// The sprites of a capo's type and family, and of a business's type.
const char* TypeIcon(int type);
const char* FamilyIcon(int country);

}  // namespace ostrel
