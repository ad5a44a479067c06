/*
 * Leads the player through two pages on one board: the new rank with its multiplier, then a reward
 * to claim. The rank event or a finished load opens it through ShowBoard, ConfirmClick chooses
 * between the reward page and closing, and ClaimReward closes it before paying. Both ways out go
 * through HideBoard, which undoes what opening set up: the blocked back action and the stored
 * rank.
 */
#include "game/city/ui/NewRankUI.h"

#include "engine/runtime/Application.h"
#include "engine/ui/Text.h"
#include "game/city/RankConfig.h"
#include "game/core/config/Config.h"
#include "game/core/framework/AudioManager.h"
#include "game/core/framework/BackSystem.h"
#include "game/core/framework/LocalizeManager.h"
#include "game/core/framework/NumberFormat.h"
#include "game/core/framework/Optimizer.h"
#include "game/core/hub/GameHandler.h"
#include "game/core/state/PersistData.h"
#include "game/progress/TutorialController.h"
#include "game/safes/ui/RewardItemUI.h"
#include "platform/Preferences.h"

namespace ostrel {

OSTREL_COMPONENT(NewRankUI);

void NewRankUI::OnCreate() {
    Bind("ConfirmButton", [this] { ConfirmClick(); });
    Bind("ClaimButton", [this] { ClaimReward(rewardId_); });
    WhileAlive(GameHandler::OnShowNewRank, [this] {
        // Kept until the board closes: a reward is never lost by quitting on it.
        Prefs().SetInt(PENDING_RANK_BOARD, SavedGame().RankId);
        ShowBoard();
    });
    WhileAlive(PersistData::OnLoadDataComplete, [this] { ShowPendingBoard(); });
}

// The stored rank must match the rank in the loaded save. With 3 stored and RankId 3 the board
// opens again; with 3 stored and RankId 4 the note is out of date and is deleted.
void NewRankUI::ShowPendingBoard() {
    const int pending = Prefs().GetInt(PENDING_RANK_BOARD, 0);
    if (pending == 0) return;
    if (pending == SavedGame().RankId) {
        ShowBoard();
    } else {
        Prefs().DeleteKey(PENDING_RANK_BOARD);
    }
}

void NewRankUI::ShowBoard() {
    Show();
    // Back stays off while the board is open, so the player leaves through its buttons. HideBoard
    // turns it on again, and any new way of closing must do the same.
    BackSystem::Instance().SetBackAvailble(false);
    // Both pages are set each time, because an earlier showing may have ended on the reward page.
    BaseRankInfoGO->SetActive(true);
    BaseRewardGO->SetActive(false);
    const std::uint8_t rank = SavedGame().RankId;
    GetNode().Find<Text>("RankText").SetBuilder([rank] {
        return Optimizer::JoinString(Localize(KeyConfigText::txt_rank_upper), " ", rank);
    });
    GetNode().Find<Text>("IncomeMultiplierText").SetBuilder([] {
        return Optimizer::JoinString(Localize(KeyConfigText::txt_income), " x ",
                                     NumberFormat::Default(GameHandler::instance().GetRankIncomeMultiplier()));
    });
}

void NewRankUI::ConfirmClick() {
    PlayClick();
    BaseRankInfoGO->SetActive(false);
    const int rewardId = RankConfig::instance().GetPrestigeRewardId(SavedGame().RankId);
    // A rank without a reward row, or whose row holds only multipliers and items that the table
    // lacks, skips the second page and closes the board.
    if (const tagRewardConfig* row = Config::instance().FindReward(rewardId)) {
        // The multiplier is on the first page: the reward page offers the first other item.
        for (const tagItemOnce& item : row->RewardItemVec) {
            const tagItemConfig* config = Config::instance().FindItem(item.ItemID);
            if (config && config->ItemTypeID != IT_IncomeMultiplier) return ShowReward(rewardId, item);
        }
    }
    HideBoard();
}

void NewRankUI::ShowReward(int rewardId, const tagItemOnce& reward) {
    // Kept for the claim button, whose handler has no other way to learn which reward is on show.
    rewardId_ = rewardId;
    BaseRewardGO->SetActive(true);
    const double amount = GameHandler::instance().GetRewardValue(RT_NewRank, reward, SavedGame().RankId);
    GetNode().Find<RewardItem_LUI>("Reward").SetInfo(reward.ItemID, Config::instance().GetItemType(reward.ItemID),
                                                     amount, 0, 1);
}

void NewRankUI::ClaimReward(int rewardId) {
    HideBoard();
    GameHandler::instance().ClaimReward(rewardId, 0, true, 1);
    TutorialController::instance().HandleRankRewardClaimed();
}

void NewRankUI::HideBoard() {
    BackSystem::Instance().SetBackAvailble(true);
    PlayClick();
    Prefs().DeleteKey(PENDING_RANK_BOARD);
    Hide();
}

}  // namespace ostrel
