#pragma once

#include "game/core/framework/Board.h"

namespace ostrel {

struct tagItemOnce;

// Announces a new rank and its income multiplier, then offers the rank's reward. The rank waits in a preference until
// the board closes, so that a player who quits on it finds it again at the next start.
class NewRankUI : public Board, public Unique<NewRankUI> {
public:
    // The preference that holds the rank whose board is still to be seen; 0 or absent for none.
    static constexpr const char* PENDING_RANK_BOARD = "nrb";

    void ShowBoard();
    void ConfirmClick();
    void ClaimReward(int rewardId);
    void HideBoard();

private:
    void OnCreate() override;
    void ShowReward(int rewardId, const tagItemOnce& reward);
    void ShowPendingBoard();

    Child<Node> BaseRankInfoGO{this, "RankInfo"}, BaseRewardGO{this, "RankReward"};
    int rewardId_ = 0;
};

}  // namespace ostrel
