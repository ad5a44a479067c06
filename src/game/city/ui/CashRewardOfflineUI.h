#pragma once

#include "game/core/framework/Board.h"

namespace ostrel {

struct OfflineIncome;

// Welcomes the player back with what the businesses earned while the game was closed, against the time that the
// capos cover. It pays nothing: loading has put the cash into the buildings, to be collected there.
class CashRewardOfflineUI : public Board, public Unique<CashRewardOfflineUI> {
public:
    void SetInfo(double cash, double idleTime, double maxTime, int totalCapoUnlock);

private:
    void OnCreate() override;
    Routine Count(float delay, float fill, double cash, double idleTime);
};

}  // namespace ostrel
