#pragma once

namespace ostrel {

// What the player has done, as the missions hear it. Each value is also a kind of mission in the table.
enum EventTargetType : int {
    ET_NULL,
    ET_Collect_Cash,
    ET_Collect_Cigar,
    ET_Spend_Cigar,
    ET_Upgrade_Busi,
    ET_Total_Level_Busi,
    ET_Pass_Fight,
    ET_Open_Safe,
    ET_Use_Instant_Fight,
    ET_Take_Business,
    ET_Automatic_Business,
    ET_Upgrade_Capo,
    ET_Exchange_Capo,
    ET_Own_Capo,
    ET_Evolve_Capo,
    ET_Collect_Cigar_Fight_Reward,
    ET_Open_FreeSafe,
    ET_Max
};

}  // namespace ostrel
