/*
 * Fills one row of the contract's reward list. SetInfo finds the level's entry in both tracks, and
 * ShowCell turns the state that the controller reports into marks, a glow and a press that claims.
 */
#include "game/progress/ui/ContractMissionRewardItemUI.h"

#include "engine/tween/Tween.h"
#include "game/core/framework/AudioManager.h"
#include "game/progress/ExclusiveContractConfig.h"
#include "game/progress/ExclusiveContractController.h"

namespace ostrel {

OSTREL_COMPONENT(ContractMissionRewardItemUI);

namespace {

using State = ExclusiveContractController::RewardState;

void ShowCell(RewardCell& cell, const tagContractLevel* row) {
    if (!row) return cell.SetActive(false);
    const State state = ExclusiveContractController::instance().GetRewardState(*row);
    cell.ShowReward(row->RewardId);
    // Ahead sets the first two marks, NeedsPremium the first alone, and Claimed the third.
    cell.SetMarks(state == State::Ahead || state == State::NeedsPremium, state == State::Ahead,
                  state == State::Claimed);
    cell.SetGlowing(state == State::Claimable);
    if (state != State::Claimable) return;

    // The pulse swings between 0.96 and 1.08 of full size.
    cell.GetNode().SetScale(0.96f);
    Tween::Scale(cell.GetNode(), 1.08f, 0.36f).SetLoops(Tween::FOREVER, LoopType::Yoyo);
    // The entry is copied into the handler, which runs after this call has returned.
    cell.Bind("", [reward = *row] {
        PlayClick();
        ExclusiveContractController::instance().ClaimReward(reward.Id, reward.RewardId);
    });
}

}  // namespace

void ContractMissionRewardItemUI::SetInfo(int level) {
    GetNode().SetName("Level_" + std::to_string(level));
    LevelText->SetText(std::to_string(level));
    seal_->SetGrey(level > ExclusiveContractController::instance().GetContractLevel());
    const ExclusiveContractConfig& config = ExclusiveContractConfig::instance();
    ShowCell(basic_, FindContractLevel(config.m_BasicContract, level));
    ShowCell(premium_, FindContractLevel(config.m_PremiumContract, level));
}

}  // namespace ostrel
