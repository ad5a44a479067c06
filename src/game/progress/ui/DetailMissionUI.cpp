/*
 * Shows one mission by its id and lets the player claim it or go to it. A request stores the id
 * and the tutorial flag and opens the board; OnShow then draws the fixed parts, and UpdateProgress
 * redraws the bar and the buttons when a mission changes. The mission itself is not kept: Shown
 * looks it up by id whenever it is needed, so it may be gone between two steps.
 */
#include "game/progress/ui/DetailMissionUI.h"

#include "engine/scene/Camera.h"
#include "game/city/BusinessManager.h"
#include "game/city/CameraMovement.h"
#include "game/core/framework/AudioManager.h"
#include "game/core/framework/NumberFormat.h"
#include "game/core/hub/GameHandler.h"
#include "game/core/state/PersistData.h"
#include "game/progress/MissionConfig.h"
#include "game/progress/MissionManager.h"
#include "game/progress/ui/MissionItemUI.h"
#include "game/progress/ui/Navigation.h"
#include "game/progress/ui/ShownReward.h"
#include "game/progress/ui/TutorialPanelUI.h"

namespace ostrel {

OSTREL_COMPONENT(DetailMissionUI);

void DetailMissionUI::OnCreate() {
    Bind("ClaimButton", [this] { ClaimMissionReward(); });
    Bind("DoButton", [this] {
        PlayClick();
        DoMission();
    });
    WhileAlive(MissionManager::OnHandleShowDetailMissionEvent,
               [this](int missionId, bool bTutorial) { ShowDetailMissionUI(missionId, bTutorial); });
}

void DetailMissionUI::ShowDetailMissionUI(int missionId, bool bTutorial) {
    // An id without a mission leaves the board as it was.
    if (!MissionManager::instance().GetMission(missionId)) return;
    // Both are stored before Show, as OnShow and Close depend on them.
    missionId_ = missionId;
    tutorial_ = bTutorial;
    Show();
}

void DetailMissionUI::OnShow() {
    const MissionBase* mission = Shown();
    if (!mission) return;
    if (TutorialController::instance().bTutorial && TutorialPanelUI::Exists()) TutorialPanelUI::instance().Hide();
    IconMissionImage->SetSprite(mission->missionConfig->MissionIcon);
    DescriptionText->SetBuilder([this] { return Shown() ? Shown()->CreateContent() : std::string(); });
    if (const auto reward = ShownReward::Of(mission->missionConfig->RewardID)) {
        IconRewardImage->SetSprite(reward->Icon);
        RewardText->SetText("x" + NumberFormat::Default(reward->Amount));
    }
    UpdateProgress();
    WhileShown(MissionBase::OnHandleOnceMissionChangeEvent, [this] { UpdateProgress(); });
    // A fight mission is the way to the fights.
    const std::vector<std::uint8_t>& unlocked = SavedGame().ListBottomUnlock;
    // An entry beyond the end of the list counts as locked, and the size is tested first to keep
    // the index in range.
    const bool fightsLocked = unlocked.size() <= BP_Fight || unlocked[BP_Fight] == 0;
    if (mission->missionConfig->EventID == ET_Pass_Fight && fightsLocked)
        GameHandler::instance().HandleUnlockBottomFightButton();
}

void DetailMissionUI::UpdateProgress() {
    const MissionBase* mission = Shown();
    if (!mission) return;
    ProgressText->SetText(MissionProgressText(*mission));
    ProgressImage->SetFillAmount(mission->Progress());
    ClaimButton->SetActive(mission->IsFinished());
    // An unfinished mission with nowhere to lead shows neither button.
    DoButton->SetActive(!mission->IsFinished() && mission->HasNavigationMission());
}

// The board's one back action goes with it however it closes, before anything that it leads to opens its own.
void DetailMissionUI::Close() { tutorial_ ? DoMission() : Hide(); }

void DetailMissionUI::ClaimMissionReward() {
    PlayClick();
    Hide();
    MissionManager::instance().ClaimMissionReward(missionId_);
}

void DetailMissionUI::DoMission() {
    Hide();
    const MissionBase* mission = Shown();
    if (!mission) return;
    NavigateTo(mission->GetDestination());
    // Going to a business also moves the camera, to its position with 1 added to PosY.
    if (mission->GetDestination() != Destination::Business || !CameraMovement::Exists()) return;
    if (const BusinessModel* business = BusinessManager::instance().FindBusiness(mission->missionConfig->BindParams))
        CameraMovement::instance().Move(business->PosX, business->PosY + 1);
}

// Null once the manager has no mission with this id; callers test for it.
const MissionBase* DetailMissionUI::Shown() const { return MissionManager::instance().GetMission(missionId_); }

}  // namespace ostrel
