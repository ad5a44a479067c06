/*
 * Runs the world map: its continents, the currencies, the countdown and the buttons to the other
 * boards. ConquerTheWorldPanelUI listens to the events of ConquerTheWorldController, GameHandler
 * and FightHandler, and passes changes on to the ContinentInfoUI of each child of Continents. A
 * continent picks its look from its id, the saved frontier continent and the player's rank. OnShow
 * first subscribes and then draws everything once, which makes up for events raised while the
 * panel was hidden. During a fight the panel stays shown and only its contents are put away.
 */
#include "game/world/ui/WorldMapUI.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/Tween.h"
#include "game/capos/ui/CapoPanelUI.h"
#include "game/core/framework/AudioManager.h"
#include "game/core/framework/NumberFormat.h"
#include "game/core/framework/Optimizer.h"
#include "game/core/framework/TimeFormat.h"
#include "game/core/hub/GameHandler.h"
#include "game/core/state/PersistData.h"
#include "game/fights/CigarFightCalculator.h"
#include "game/fights/FightHandler.h"
#include "game/world/ConquerTheWorldConfig.h"
#include "game/world/ConquerTheWorldController.h"
#include "game/world/ui/BlackMarketUI.h"
#include "game/world/ui/BoosterScreens.h"
#include "game/world/ui/ContinentDetailsUI.h"
#include "game/world/ui/SquadCapoDetailUI.h"
#include "game/world/ui/TributeBoardUI.h"

namespace ostrel {

OSTREL_COMPONENT(ContinentInfoUI);
OSTREL_COMPONENT(ConquerTheWorldPanelUI);
OSTREL_COMPONENT(RuleConquerTheWorldPanelUI);

namespace {

ConquerTheWorldController& Rules() { return ConquerTheWorldController::instance(); }
const tagConquerTheWorldFightMap& Table() { return ConquerTheWorldConfig::instance().g_ConquerTheWorldConfig; }

}  // namespace

// A quarter second of stillness, a quarter second of growth, and back, while it turns once in four seconds.
void PulseFightMarker(Node& marker) {
    // The tweens are relative, so old ones are stopped and the marker reset first. Started again
    // at a scale of 1.2, it would swing between 1.2 and 1.6 instead of 1 and 1.4.
    Tween::KillAll(marker);
    marker.SetScale(1);
    marker.SetRotation(0);
    Tween::Sequence(marker)
        .Append(Tween::Scale(marker, 0, 0.26f).SetRelative())
        .Append(Tween::Scale(marker, 0.4f, 0.26f).SetRelative())
        .SetLoops(Tween::FOREVER, LoopType::Yoyo);
    Tween::Rotate(marker, -360, 4).SetRelative().SetEase(Ease::Linear).SetLoops(Tween::FOREVER);
}

// --- A continent

void ContinentInfoUI::Configure(Attributes& attributes) { attributes.Read("continent", ContinentID); }

void ContinentInfoUI::OnCreate() {
    // Built once and kept paused: a continent put away while it is fought over goes on from where its marker stood.
    Node& marker = *PointEffectImage;
    TweenFighting = Tween::Sequence(marker)
                        .Append(Tween::Scale(marker, 0, 0.26f).SetRelative())
                        .Append(Tween::Scale(marker, 0.4f, 0.26f).SetRelative())
                        .SetLoops(Tween::FOREVER, LoopType::Yoyo)
                        .Pause();
    TweenTurn = Tween::Rotate(marker, -360, 4).SetRelative().SetEase(Ease::Linear).SetLoops(Tween::FOREVER).Pause();
}

void ContinentInfoUI::OnEnable() {
    if (bFighting) PlayMarker(true);
}

// Leaves bFighting as it is, so that OnEnable knows whether the marker has to go on.
void ContinentInfoUI::OnDisable() { PlayMarker(false); }

void ContinentInfoUI::PlayMarker(bool play) {
    for (const Tween& tween : {TweenFighting, TweenTurn}) play ? tween.Play() : tween.Pause();
}

void ContinentInfoUI::SetInfo() {
    // Everything is switched off first, so each branch below only turns on what it needs and a
    // continent can change from any state to any other.
    bFighting = false;
    PlayMarker(false);
    for (Node* group : {&*LockGO, &*RankUnlockGO, &*FightingGO, &*ColonyGO, &*TributeGO}) group->SetActive(false);
    const auto name = Table().m_MapContinentName.find(ContinentID);
    NameText->SetText(name == Table().m_MapContinentName.end() ? "" : name->second);
    const int frontier = SavedGame().ConquerTheWorldData.ContinentId;
    const std::uint8_t rank = ConquerTheWorldConfig::instance().GetRankUnlock(ContinentID);
    // The order of the tests matters. With the frontier at 3, continents 1 and 2 are colonies, 3
    // is open or waits for its rank, 4 is locked with the rank it will need, and 5 is locked
    // without one. Testing the table's last continent first keeps one beyond it from showing a
    // rank, even right after the frontier.
    if (ContinentID > Table().m_MaxConteinent) {
        ShowLocked(ConquerTheWorldConfig::NO_RANK);
    } else if (ContinentID > frontier) {
        ShowLocked(ContinentID == frontier + 1 ? rank : ConquerTheWorldConfig::NO_RANK);
    } else if (ContinentID < frontier) {
        ColonyGO->SetActive(true);
        TributeGO->SetActive(true);
        UpdateIncomeTributeColony();
    } else if (SavedGame().RankId >= rank) {
        bFighting = true;
        FightingGO->SetActive(true);
        PlayMarker(true);
        const ContinentModel* continent = SavedGame().ConquerTheWorldData.Continents.Find(ContinentID);
        const auto last = Table().m_MaxFightIDMap.find(ContinentID);
        // Also guards the division below: without a model, or with no fights in the table, the bar
        // stays empty and the text blank.
        const bool known = continent && last != Table().m_MaxFightIDMap.end() && last->second > 0;
        // FightId is the fight to come, so the ones before it are won: at fight 4 of 10 the bar
        // stands at 0.3 and reads "3/10".
        const int won = known ? continent->FightId - 1 : 0;
        FightingFillAmountImage->SetFillAmount(known ? static_cast<float>(won) / static_cast<float>(last->second) : 0);
        // The fights won today out of the continent's, so that an empty bar still says where the player stands.
        FightingBarText->SetText(known ? std::to_string(won) + "/" + std::to_string(last->second) : "");
    } else {
        ShowLocked(rank);
    }
}

void ContinentInfoUI::ShowLocked(std::uint8_t rankNeeded) {
    LockGO->SetActive(true);
    LockGO->SetGrey(true);
    // With NO_RANK the lock stands alone, since a rank would not be enough to open this continent.
    if (rankNeeded == ConquerTheWorldConfig::NO_RANK) return;
    RankUnlockGO->SetActive(true);
    RankUnlockText->SetBuilder([rankNeeded] {
        return Optimizer::JoinString(Localize(KeyConfigText::lbl_rank), " ", static_cast<int>(rankNeeded));
    });
}

void ContinentInfoUI::UpdateIncomeTributeColony() {
    const ContinentModel* colony = SavedGame().ConquerTheWorldData.Continents.Find(ContinentID);
    // The map calls this for every continent on each income event, so those that are not colonies
    // drop out here.
    if (!colony || !colony->IsColony) return;
    // A limit of 0 would divide by zero and counts as full instead. The clamp keeps a sliver in
    // view: 36 s of 3600 s is 0.01 and shows as 0.02.
    const float part = colony->MaxTimer > 0 ? colony->CurrentTimer / colony->MaxTimer : 1;
    TimerFillAmountImage->SetFillAmount(std::clamp(part, 0.02f, 1.f));
    // Cut to whole cigars before the format is chosen, so 999,999.9 becomes 999,999 and stays
    // below the million. The cast to an integer is made only for those smaller amounts.
    const double cigars = std::trunc(colony->TotalIncome);
    IncomeText->SetText("+" + (cigars >= 1'000'000 ? NumberFormat::Default(cigars)
                                                   : NumberFormat::FormatPlusChar(static_cast<std::int64_t>(cigars))));
}

// --- The map

void ConquerTheWorldPanelUI::OnCreate() {
    // Bound for life, because the panel is hidden when this event has to open it.
    WhileAlive(ConquerTheWorldController::OnHandleEnterConquerTheWorld, [this] { Show(); });
    for (Node* continent : Continents->Children()) {
        ContinentInfoUI& info = continent->Get<ContinentInfoUI>();
        const int id = info.ContinentID;
        continent->Find<Button>("FightingGO/FightButton").OnClick(this, [this, id] { ViewDetailContinent(id); });
        continent->Find<Button>("ColonyGO/ColonyButton").OnClick(this, [this, id] { ViewDetailContinent(id); });
        // The handler only makes the claim; the tribute board opens from
        // OnHandleShowTributeIdleRewardPanel, bound in OnShow.
        continent->Find<Button>("TributeGO/ClaimTributeButton").OnClick(this, [id] {
            PlayClick();
            Rules().ClaimTribute(id);
        });
    }
    // Each opener is copied into its handler, because the handlers are still called long after
    // OnCreate has returned.
    const auto opens = [this](std::string_view button, auto show) {
        Bind(button, [show] {
            PlayClick();
            show();
        });
    };
    opens("CapoButton", [] { CapoPanelUI::instance().Show(); });
    opens("BlackMarketButton", [] { BlackMarketPanelUI::instance().Show(); });
    opens("BoosterButton", [] { BoosterPanelUI::instance().Show(); });
    opens("VideoBoosterButton", [] { VideoBoosterPanelUI::instance().Show(); });
    opens("RuleButton", [] { RuleConquerTheWorldPanelUI::instance().Show(); });
}

void ConquerTheWorldPanelUI::OnShow() {
    for (StaticEvent<>* currency :
         {&GameHandler::OnUpdateCash, &GameHandler::OnUpdateCigar, &GameHandler::OnUpdateDiamond})
        WhileShown(*currency, [this] { UpdateUI(); });
    WhileShown(ConquerTheWorldController::OnUpdateContinent, [this] { UpdateContinentUI(); });
    WhileShown(ConquerTheWorldController::OnUpdateIncomeTributeColonyEvent, [this] { UpdateIncomeContinentUI(); });
    WhileShown(ConquerTheWorldController::OnHandleShowTributeIdleRewardPanel,
               [this](int colonyId) { ShowTributeIdleRewardPanel(colonyId); });
    WhileShown(ConquerTheWorldController::OnNotifyRefreshConquerTheWorld, [this] { RefreshConquerTheWorld(); });
    WhileShown(ConquerTheWorldController::OnHandleShowPickBoosterPanel, [] { PickBoosterPanelUI::instance().Show(); });
    WhileShown(ConquerTheWorldController::OnUpdateVideoBooster, [this] { UpdateVideoBooster(); });
    // ShowMap hides the contents and not the panel itself. A Hide would end the bindings made with
    // WhileShown, and the one below, which brings the map back after the fight, would never run.
    WhileShown(ConquerTheWorldController::OnHandleWhenBeginFight, [this] { ShowMap(false); });
    WhileShown(FightHandler::OnHandleWhenPlayerLeave, [this](EFightType type) {
        if (type == FT_ConquerTheWorld) ShowMap(true);
    });
    ShowMap(true);
    // Taken over together with the text, so that Update has the right second to compare with.
    fTimerRefresh = Rules().fTimerWaitRefresh;
    RefreshTimeText->SetText(TimeFormat::FormatWithColon(std::max(0.0, std::trunc(fTimerRefresh))));
    UpdateVideoBooster();
    UpdateRank();
    UpdateUI();
    UpdateContinentUI();
}

void ConquerTheWorldPanelUI::Close() {
    PlayClick();
    Hide();
    Rules().Leave();
}

void ConquerTheWorldPanelUI::ShowMap(bool shown) {
    MainGO->SetActive(shown);
    PlayerInfoPanel->SetActive(shown);
}

void ConquerTheWorldPanelUI::Update() {
    const double countdown = Rules().fTimerWaitRefresh;
    // Runs every frame but rewrites the text only when the whole second changes: from 59.9 to 59.2
    // nothing happens, at 58.9 it does. A countdown below 0 reads as 0.
    if (std::trunc(countdown) != std::trunc(fTimerRefresh))
        RefreshTimeText->SetText(TimeFormat::FormatWithColon(std::max(0.0, std::trunc(countdown))));
    fTimerRefresh = countdown;
}

void ConquerTheWorldPanelUI::UpdateUI() {
    const GameHandler& game = GameHandler::instance();
    CurrencyBalanceText->SetText(NumberFormat::Default(game.CurrentCash));
    CurrentCigarText->SetText(NumberFormat::Default(game.CurrentCigar));
    CurrentDiamondText->SetText(NumberFormat::FormatPlusChar(game.CurrentDiamond));
}

void ConquerTheWorldPanelUI::UpdateRank() {
    const int rank = SavedGame().RankId;
    // The builder keeps the rank it was given, so a new rank shows only after UpdateRank has run
    // again.
    CurrentRankText->SetBuilder(
        [rank] { return Optimizer::JoinString(Localize(KeyConfigText::txt_rank_upper), " ", rank); });
    CurrentTotalPPSText->SetText(NumberFormat::Default(GameHandler::instance().CurrentProfitPerSecond) + "/s");
}

void ConquerTheWorldPanelUI::UpdateContinentUI() {
    for (Node* continent : Continents->Children()) continent->Get<ContinentInfoUI>().SetInfo();
}

// The light counterpart of UpdateContinentUI for the frequent income events: it moves only the
// bars and amounts of the colonies, and leaves the groups and the fight markers alone.
void ConquerTheWorldPanelUI::UpdateIncomeContinentUI() {
    for (Node* continent : Continents->Children()) continent->Get<ContinentInfoUI>().UpdateIncomeTributeColony();
}

void ConquerTheWorldPanelUI::UpdateVideoBooster() {
    const int left = Rules().numberVideoBoosterRemain;
    // Going grey is only the look; SetInteractable is what stops the taps.
    VideoBoosterButton->SetGrey(left <= 0);
    VideoBoosterButton->Get<Button>().SetInteractable(left > 0);
    NotifyVideoBoosterGO->SetActive(left > 0);
    NumberVideoBooserRemainText->SetText(std::to_string(std::max(left, 0)));
}

void ConquerTheWorldPanelUI::ShowTributeIdleRewardPanel(int colonyId) {
    const ContinentModel* colony = SavedGame().ConquerTheWorldData.Continents.Find(colonyId);
    // The amounts come from the colony itself, so the event has to be raised while the claimed
    // income and time still stand there. With an income of 0 no board opens.
    if (!colony || !colony->IsColony || !(colony->TotalIncome > 0)) return;
    const auto name = Table().m_MapContinentName.find(colonyId);
    // MaxTimer is in seconds and SetInfo wants hours: 14400 / 3600 = 4.
    TributeRewardIdleUI::instance().SetInfo(name == Table().m_MapContinentName.end() ? "" : name->second,
                                            colony->TotalIncome, colony->CurrentTimer, colony->MaxTimer / 3600,
                                            CigarFightCalculator::instance().GetIncomePerMin(colony->LevelIncome));
}

void ConquerTheWorldPanelUI::RefreshConquerTheWorld() {
    UpdateContinentUI();
    // Yesterday's squad and fights are gone: what showed them closes, and the back key next closes the map.
    DetailCapoInCTW_UI::instance().Hide();
    CapoPanelUI::instance().Hide();
    DetailEnemyPanelUI::instance().Hide();
    DetailContinentPanelUI::instance().Hide();
}

void ConquerTheWorldPanelUI::ViewDetailContinent(int continentId) {
    PlayClick();
    // Stored in the controller as well as passed to the board, since BeginFight later starts the
    // fight without naming a continent. The cast means that ids must fit into 8 bits.
    Rules().CurContinentId = static_cast<std::uint8_t>(continentId);
    DetailContinentPanelUI::instance().Show(continentId);
}

}  // namespace ostrel
