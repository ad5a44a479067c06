#pragma once

#include "engine/ui/Text.h"
#include "game/city/BusinessManager.h"

namespace ostrel {

// Names a business kind on a label, in the current language and in each one chosen later.
inline void ShowBusinessName(Text& label, int busiId) {
    label.SetBuilder([busiId] { return BusinessManager::instance().GetBusinessName(busiId); });
}

}  // namespace ostrel
