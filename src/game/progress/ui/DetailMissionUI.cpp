#include "engine/scene/Camera.h"
#include "game/city/BusinessManager.h"
#include "game/city/CameraMovement.h"
#include "game/core/framework/AudioManager.h"
#include "game/core/framework/Board.h"
#include "game/core/framework/NumberFormat.h"
#include "game/core/hub/GameHandler.h"
#include "game/core/state/GameDataModel.h"
#include "game/progress/MissionConfig.h"
#include "game/progress/MissionManager.h"
#include "game/progress/ui/MissionItemUI.h"
#include "game/progress/ui/Navigation.h"
#include "game/progress/ui/ShownReward.h"
#include "game/progress/ui/TutorialPanelUI.h"

namespace ostrel {

// One mission in full: its goal, progress and reward, with a button that claims it or leads to where it is done.
class DetailMissionUI : public Board {
    void OnCreate() override {
        Bind("ClaimButton", [this] { ClaimMissionReward(); });
        Bind("DoButton", [this] {
            PlayClick();
            DoMission();
        });
        WhileAlive(MissionManager::OnHandleShowDetailMissionEvent,
                   [this](int missionId, bool bTutorial) { ShowDetailMissionUI(missionId, bTutorial); });
    }

    void ShowDetailMissionUI(int missionId, bool bTutorial) {
        if (!MissionManager::instance().GetMission(missionId)) return;
        missionId_ = missionId;
        tutorial_ = bTutorial;
        Show();
    }

    void OnShow() override {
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
        if (mission->missionConfig->EventID == ET_Pass_Fight) GameHandler::instance().HandleUnlockBottomFightButton();
    }

    void UpdateProgress() {
        const MissionBase* mission = Shown();
        if (!mission) return;
        ProgressText->SetText(MissionProgressText(*mission));
        ProgressImage->SetFillAmount(mission->Progress());
        ClaimButton->SetActive(mission->IsFinished());
        DoButton->SetActive(!mission->IsFinished() && mission->HasNavigationMission());
    }

    // In the tutorial, every way out leads to the mission.
    void Close() override { tutorial_ ? DoMission() : Hide(); }

    void ClaimMissionReward() {
        PlayClick();
        Hide();
        MissionManager::instance().ClaimMissionReward(missionId_);
    }

    void DoMission() {
        Hide();
        const MissionBase* mission = Shown();
        if (!mission) return;
        NavigateTo(mission->GetDestination());
        if (mission->GetDestination() != Destination::Business) return;
        if (const BusinessModel* business =
                BusinessManager::instance().FindBusiness(mission->missionConfig->BindParams))
            CameraMovement::instance().Move(business->PosX, business->PosY + 1);
    }

    const MissionBase* Shown() const { return MissionManager::instance().GetMission(missionId_); }

    Child<Node> ClaimButton{this, "ClaimButton"}, DoButton{this, "DoButton"};
    Child<Image> IconMissionImage{this, "MissionIcon"}, ProgressImage{this, "Fill"};
    Child<Image> IconRewardImage{this, "Reward/Icon"};
    Child<Text> DescriptionText{this, "DescriptionText"}, ProgressText{this, "BarText"}, RewardText{this, "RewardText"};
    int missionId_ = 0;
    bool tutorial_ = false;
};

OSTREL_COMPONENT(DetailMissionUI);

}  // namespace ostrel
