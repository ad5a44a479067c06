/*
 * Numbers the tutorial's talks in one running sequence, and two story talks after a gap. The enums
 * are unscoped, so their names share the namespace with those of EventTargetType and must not
 * repeat one.
 */
#pragma once

namespace ostrel {

// The talks of the tutorial. Each has the text key of its own name.
enum ETalkId : int {
    // Counting from -2 makes ET_Mission_1_1 equal -1 and ET_Mission_1_2 equal 0; a talk inserted
    // midway raises the value of those after it, up to the end of the tutorial.
    ET_Init = -2,
    ET_Mission_1_1,
    ET_Mission_1_2,
    ET_Mission_1_3,
    ET_Mission_2_1,
    ET_Mission_2_2,
    ET_Mission_3,
    ET_Mission_4_1,
    ET_Mission_4_2,
    ET_Mission_4_3,
    ET_Mission_5_1,
    ET_Mission_5_2,
    ET_Mission_6_1,
    ET_Mission_6_2,
    ET_End_Rank_1,
    ET_Rank_2_Mission_1_1,
    ET_Rank_2_Mission_1_2,
    ET_Rank_2_Mission_2,
    ET_Rank_2_Mission_3_1,
    ET_Rank_2_Mission_3_2,
    ET_Rank_2_Mission_4,
    ET_Rank_2_Mission_6,
    ET_Rank_2_Mission_9,
    ET_Rank_2_Mission_10,
    ET_End_Rank_2,
    ET_Rank_3_Mission_1_1,
    ET_Rank_3_Mission_1_2,
    ET_Rank_3_Mission_1_Lose,
    ET_Rank_3_Mission_4,
    ET_Rank_3_Mission_6_1,
    ET_Rank_3_Mission_6_2,
    ET_Rank_3_Mission_6_Lose_1,
    ET_Rank_3_Mission_6_Lose_2,
    ET_Rank_3_Mission_7_1,
    ET_Rank_3_Mission_7_2,
    ET_Rank_3_Mission_9_1,
    ET_Rank_3_Mission_9_2,
    ET_Rank_3_Mission_10,
    ET_Rank_3_Mission_11,
    ET_Rank_3_Mission_12_1,
    ET_Rank_3_Mission_12_2,
    ET_Rank_3_Mission_13,
    ET_End_Rank_3,
    ET_Rank_4_Mission_1_1,
    ET_Rank_4_Mission_1_2,
    ET_Rank_4_Mission_1_3,
    ET_Rank_4_Mission_1_4,
    // A second name for 44, the value just above, so it must move when a later talk is added.
    ET_End_Tutorial = ET_Rank_4_Mission_1_4,
    // The explicit 101 keeps the story values fixed when the tutorial grows.
    ET_Story_1 = 101,
    ET_Story_2
};

// Who speaks.
enum TalkType : int { TT_Boss = 1, TT_Player, TT_Capo };

// What the guide arrow points at.
enum ShowGuideType : int { SGT_None, SGT_Mission, SGT_SafeShop, SGT_Capo };

}  // namespace ostrel
