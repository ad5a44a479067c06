#pragma once

#include "game/core/config/KeyConfigText.h"
#include "game/progress/ETalkId.h"

namespace ostrel {

// The keys of the numbered talks stand in the order of their ids.
constexpr KeyConfigText TalkKey(ETalkId id) {
    if (id == ET_Story_1) return KeyConfigText::ET_Story_1;
    if (id == ET_Story_2) return KeyConfigText::ET_Story_2;
    return static_cast<KeyConfigText>(static_cast<int>(KeyConfigText::ET_Mission_1_1) + (id - ET_Mission_1_1));
}

static_assert(TalkKey(ET_End_Tutorial) == KeyConfigText::ET_Rank_4_Mission_1_4);

}  // namespace ostrel
