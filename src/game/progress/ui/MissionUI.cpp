#include "game/progress/ui/MissionUI.h"

#include "engine/scene/Prefab.h"
#include "game/city/BusinessManager.h"
#include "game/city/ui/PrestigeRewardUI.h"
#include "game/core/framework/AudioManager.h"
#include "game/core/hub/GameHandler.h"
#include "game/core/hud/GameUI.h"
#include "game/core/state/PersistData.h"
#include "game/fights/FightHandler.h"
#include "game/progress/MissionManager.h"
#include "game/progress/TutorialController.h"
#include "game/progress/ui/MissionItemUI.h"
#include "game/world/ConquerTheWorldController.h"

namespace ostrel {

OSTREL_COMPONENT(MissionUI);

namespace {

constexpr int FIRST_RANK_WITH_PREVIEW = 4;

void ShowPrestigeReward(PrestigeRewardUI::EShow mode) {
    PlayClick();
    PrestigeRewardUI::instance().ShowBoard(mode);
}

}  // namespace

void MissionUI::OnCreate() {
    Bind("PrestigeRewardButton", [] { ShowPrestigeReward(PrestigeRewardUI::EShow::ViewInfo); });
    Bind("NewStreetButton", [] { ShowPrestigeReward(PrestigeRewardUI::EShow::GoToNewStreet); });
    Tween::Scale(NewStreetPanel, 1.06f, 0.5f).SetEase(Ease::OutCubic).SetLoops(Tween::FOREVER, LoopType::Yoyo);

    WhileAlive(MissionManager::OnLoadMissionDataComplete, [this](bool atStart) { CreateUI(atStart); });
    WhileAlive(MissionBase::OnHandleOnceMissionChangeEvent, [this](int id) { UpdateOnlyMissionChange(id); });
    WhileAlive(PrestigeRewardUI::instance().OnGo, [this] { GotoNewStreet(); });
    WhileAlive(FightHandler::OnCreateFightEvent, [this] { inFight_ = true; });
    WhileAlive(FightHandler::OnHandleWhenPlayerLeave, [this] { inFight_ = false; });
    WhileAlive(ConquerTheWorldController::OnHandleEnterConquerTheWorld, [this] { inWorld_ = true; });
    WhileAlive(ConquerTheWorldController::OnHandleLeaveConquerTheWorld, [this] { inWorld_ = false; });
}

bool MissionUI::IsInView() const {
    return !inFight_ && !inWorld_ && GameUI::instance().IsOnStreet() &&
           BusinessManager::instance().IsActiveMissionPanel();
}

void MissionUI::Update() { BarGO->SetActive(IsInView()); }

const Node& MissionUI::FirstTile() const {
    return ActiveMissionPanel->ChildCount() > 0 ? ActiveMissionPanel->GetChild(0) : *ActiveMissionPanel;
}

void MissionUI::CreateUI(bool bLoadInOpenApplication) {
    const MissionManager& missions = MissionManager::instance();
    ActiveMissionPanel->DestroyChildren();
    NewStreetPanel->SetActive(missions.bNewStreet);
    MissionPanel->SetActive(!missions.bNewStreet);
    for (const auto& mission : missions.GetActiveMission()) {
        Instantiate<MissionItemUI>("Prefabs/Progress/MissionTile", ActiveMissionPanel).Init(*mission);
        if (!(bLoadInOpenApplication && mission->IsFinished()))
            TutorialController::instance().IntroduceMission(mission->Id());
    }
    UpdateCounter();
    PrestigeRewardButton->SetActive(SavedGame().RankId >= FIRST_RANK_WITH_PREVIEW &&
                                    GameHandler::instance().CanPrestige());
}

void MissionUI::UpdateCounter() {
    const MissionManager& missions = MissionManager::instance();
    MainMissionProgressGO->SetActive(!missions.GetActiveMission().empty());
    if (missions.GetActiveMission().empty()) return;
    const int done = missions.ClaimedCount(), total = missions.TotalCount();
    MainMissionProgressText->SetText(std::to_string(done) + "/" + std::to_string(total));
    MainMissionProgressImage->SetFillAmount(static_cast<float>(done) / static_cast<float>(total));
}

void MissionUI::UpdateOnlyMissionChange(int missionId) {
    // A mission that is still joining is not active yet, and has no tile.
    const MissionBase* mission = MissionManager::instance().GetMission(missionId);
    if (!mission) return;
    for (const Node* child : ActiveMissionPanel->Children()) {
        auto& tile = child->Get<MissionItemUI>();
        if (tile.MissionId == missionId) tile.UpdateMissionProgress(*mission, true);
    }
}

void MissionUI::GotoNewStreet() {
    if (!MissionManager::instance().bNewStreet) return;
    PrestigeRewardUI::instance().HideBoard();
    GameHandler::instance().Prestige();
}

}  // namespace ostrel
