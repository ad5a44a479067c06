#pragma once

namespace ostrel {

// What the player has done, as the daily tasks hear it. Each value is also a kind of task in the table.
enum DailyTaskEventTargetType : int {
    DTET_NULL,
    DTET_Checkin,
    DTET_Pass_Fight,
    DTET_Upgrade_Capo,
    DTET_WatchVideos,
    DTET_Open_Free_Safe,
    DTET_Evolve_Capo,
    DTET_Use_Instant_Fight,
    DTET_Make_In_App_Purchase,
    DTET_Complete_All_Task,
    DTET_Max
};

}  // namespace ostrel
