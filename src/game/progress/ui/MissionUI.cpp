/*
 * Builds the mission bar and decides when it is visible. Loading mission data makes CreateUI
 * replace the tiles or, when a new street waits, show its panel instead; later changes to a single
 * mission reach its tile through UpdateOnlyMissionChange. Fight and world events set flags of
 * their own, and UpdateVisibility combines these with the street flag, the new street and the
 * business manager's word. Handlers therefore change a flag first and then call UpdateVisibility.
 */
#include "game/progress/ui/MissionUI.h"

#include "engine/scene/Prefab.h"
#include "game/city/BusinessManager.h"
#include "game/city/RankConfig.h"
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

constexpr const char* TILE_PREFAB = "Prefabs/Progress/MissionTile";
// From the rank on which the prestige board has something new to tell.
constexpr int FIRST_RANK_WITH_PRESTIGE_INFO = 4;
constexpr float PULSE = 0.06f, PULSE_SECONDS = 0.5f;

// Leaving a fight of one of these types clears the fight flag.
bool HidesStreet(EFightType type) { return type == FT_CigarFight || type == FT_TakeBusiness; }

}  // namespace

void MissionUI::OnCreate() {
    WhileAlive(MissionManager::OnLoadMissionDataComplete, [this](bool bLoad) { CreateUI(bLoad); });
    WhileAlive(MissionBase::OnHandleOnceMissionChangeEvent, [this](int id) { UpdateOnlyMissionChange(id); });
    WhileAlive(FightHandler::OnCreateFightEvent, [this] {
        inFight_ = true;
        UpdateVisibility();
    });
    WhileAlive(FightHandler::OnHandleWhenPlayerLeave, [this](EFightType type) {
        // A world fight returns to the world map, which keeps the bar hidden.
        if (!HidesStreet(type)) return;
        inFight_ = false;
        UpdateVisibility();
    });
    WhileAlive(ConquerTheWorldController::OnHandleEnterConquerTheWorld, [this] {
        inWorld_ = true;
        UpdateVisibility();
    });
    WhileAlive(ConquerTheWorldController::OnHandleLeaveConquerTheWorld, [this] {
        inWorld_ = false;
        UpdateVisibility();
    });
    WhileAlive(BusinessManager::OnHandleActiveMissionPanel, [this] { UpdateVisibility(); });

    Bind("NewStreetButton", [] {
        PlayClick();
        OnShowPrestigeReward(true);
    });
    Bind("PrestigeRewardButton", [] {
        PlayClick();
        OnShowPrestigeReward(false);
    });
    // Built once and kept paused: CreateUI restarts it for a new street and rewinds it otherwise.
    // It swings between the normal size and 1.06.
    TweenNewStreetButton = Tween::Scale(*NewStreetButton, 1 + PULSE, PULSE_SECONDS)
                               .SetEase(Ease::InOutCubic)
                               .SetLoops(Tween::FOREVER, LoopType::Yoyo)
                               .Keep()
                               .Pause();

    const MissionManager& missions = MissionManager::instance();
    // The missions may have been loaded before this subscribed, so what is there already is drawn
    // now, as a load and not as new missions.
    if (!missions.GetActiveMission().empty() || missions.bNewStreet) CreateUI(true);
    UpdateVisibility();
}

// --- The tiles

void MissionUI::CreateUI(bool bLoadInOpenApplication) {
    // The old tiles go in both cases, as a new street has none.
    ActiveMissionPanel->DestroyChildren();
    const MissionManager& missions = MissionManager::instance();
    NewStreetPanel->SetActive(missions.bNewStreet);
    if (missions.bNewStreet) {
        TweenNewStreetButton.Restart();
        UpdateVisibility();
        return;
    }
    TweenNewStreetButton.Rewind();

    for (const auto& mission : missions.GetActiveMission()) {
        Instantiate<MissionItemUI>(TILE_PREFAB, ActiveMissionPanel).Init(*mission);
        // The talk of a mission that was finished before the game was closed has been heard.
        if (!(mission->IsFinished() && bLoadInOpenApplication))
            TutorialController::instance().IntroduceMission(mission->Id());
    }
    UpdateCounter();
    const int rank = SavedGame().RankId;
    // With a highest rank of 10 the button would show from rank 4 to 9; the top rank is left out.
    PrestigeRewardButton->SetActive(rank >= FIRST_RANK_WITH_PRESTIGE_INFO && rank < RankConfig::instance().m_MaxRank);
    UpdateVisibility();
}

void MissionUI::UpdateCounter() {
    const MissionManager& missions = MissionManager::instance();
    const int total = missions.TotalCount(), done = missions.ClaimedCount();
    MainMissionProgressGO->SetActive(!missions.GetActiveMission().empty() && total > 0);
    // Without this return an empty total would divide by zero below. With 3 of 12 claimed the text
    // reads 3/12 and the bar fills to 0.25.
    if (total <= 0) return;
    MainMissionProgressText->SetText(std::to_string(done) + "/" + std::to_string(total));
    MainMissionProgressImage->SetFillAmount(static_cast<float>(done) / static_cast<float>(total));
}

void MissionUI::UpdateOnlyMissionChange(int missionId) {
    const MissionBase* mission = MissionManager::instance().GetMission(missionId);
    // An id that the manager does not know is ignored; otherwise the first tile with it is
    // animated to the new value.
    if (!mission) return;
    for (Node* tile : ActiveMissionPanel->Children()) {
        auto& item = tile->Get<MissionItemUI>();
        if (item.MissionId == missionId) return item.UpdateMissionProgress(*mission, true);
    }
}

const Node& MissionUI::FirstTile() const {
    // With no tiles the bar itself stands in, so the caller gets a valid node either way.
    return ActiveMissionPanel->ChildCount() > 0 ? ActiveMissionPanel->GetChild(0) : *BarGO;
}

void MissionUI::GotoNewStreet() {
    PlayClick();
    TweenNewStreetButton.Rewind();
    NewStreetPanel->SetActive(false);
    GameHandler::instance().Prestige();
}

// --- When it shows

bool MissionUI::IsStreetShown() const { return !GameUI::Exists() || GameUI::instance().IsStreetPanel(); }

bool MissionUI::IsInView() const {
    return MissionPanel->IsActive() && streetShown_ && BusinessManager::instance().IsActiveMissionPanel();
}

void MissionUI::UpdateVisibility() {
    const bool newStreet = MissionManager::instance().bNewStreet;
    const bool covered = inFight_ || inWorld_ || !streetShown_;
    // A waiting new street hides the mission panel but not the bar node, which depends on the
    // covering flags alone.
    MissionPanel->SetActive(!newStreet && !covered && BusinessManager::instance().IsActiveMissionPanel());
    BarGO->SetActive(!covered);
}

// The other tabs cover the street without telling the bar.
void MissionUI::Update() {
    if (std::exchange(streetShown_, IsStreetShown()) != streetShown_) UpdateVisibility();
}

}  // namespace ostrel
