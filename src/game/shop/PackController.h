#pragma once

#include <string_view>
#include <vector>

namespace ostrel {

struct tagResourceItem {
    int ItemId = 0;
    int ItemNum = 0;
};

// What the two real-money packs share: their fixed contents, paid through a reward row of the common table, and a
// timer to the next local midnight that survives a restart through its stored stamp.
class PackController {
public:
    std::vector<tagResourceItem> PackItems;
    bool bRefresh = false;
    double fTimerWaitRefresh = 0;

protected:
    PackController(int rewardRow, std::string_view stampKey) : rewardRow_(rewardRow), stampKey_(stampKey) {}
    // Reads the stored stamp: negative when it has passed, so that the first tick refreshes.
    void ReadTimer();
    // Arms the timer to the next local midnight and stores it.
    void ArmTimerToMidnight();
    // Lowers the timer by the frame time; true on the one tick at which it has run out.
    bool TickTimer();
    // Writes the contents into the reward row and claims it.
    void ClaimPack() const;

private:
    int rewardRow_;
    std::string_view stampKey_;
};

}  // namespace ostrel
