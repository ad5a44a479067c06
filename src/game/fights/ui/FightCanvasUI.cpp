/*
 * Paints the fight tab from the saved campaign and the fight, income and world singletons, and
 * passes its buttons on to them and to the boards. OnCreate binds the buttons; OnEnable subscribes
 * to the fight events and then repaints everything, so what changed while the tab was hidden is
 * caught up. Starting a campaign fight or entering the world hides both panels through ShowCanvas,
 * and leaving brings them back. Update does nothing but redraw the world's countdown.
 */
#include "game/fights/ui/FightCanvasUI.h"

#include <cmath>

#include "game/core/config/Config.h"
#include "game/core/config/ConstValue.h"
#include "game/core/framework/AudioManager.h"
#include "game/core/framework/NumberFormat.h"
#include "game/core/framework/Optimizer.h"
#include "game/core/framework/TimeFormat.h"
#include "game/core/framework/TimeUtil.h"
#include "game/core/state/PersistData.h"
#include "game/fights/AutoFightHandler.h"
#include "game/fights/BarFill.h"
#include "game/fights/CigarFightCalculator.h"
#include "game/fights/CigarFightConfig.h"
#include "game/fights/CigarFightIncomeHandler.h"
#include "game/fights/FightHandler.h"
#include "game/fights/InstantFightController.h"
#include "game/fights/ui/FightBoards.h"
#include "game/world/ConquerTheWorldController.h"

namespace ostrel {

OSTREL_COMPONENT(FightCanvasUI);

namespace {

// The least the income bar is filled, so 2 percent of it shows even when the timer stands at zero.
constexpr float MIN_INCOME_FILL = 0.02f;

// State 2 and fight 5 read "2 - 5".
std::string PlaceText(int stateId, int fightId) { return Optimizer::JoinString(stateId, " - ", fightId); }

// A locked mode names the rank that opens it, "RANK 6"; its icon says which mode it is.
std::string LockText(std::uint8_t rank) {
    // The rank is a byte, which C++ treats as a character type, so it is widened to be joined as a
    // number.
    return Optimizer::JoinString(Localize(KeyConfigText::txt_rank_upper), " ", int{rank});
}

// Whole amounts with separators up to a limit, abridged above it.
std::string Amount(double value, double abridgeFrom) {
    // The limit itself is already abridged. Below it the fraction is cut off rather than rounded,
    // so 999,999.9 never reads as a million.
    return value >= abridgeFrom ? NumberFormat::Default(value)
                                : NumberFormat::FormatPlusChar(static_cast<std::int64_t>(std::trunc(value)));
}

}  // namespace

void FightCanvasUI::OnCreate() {
    Bind("Page/Ladder/Next/CigarFightButton", [this] { ShowBoardCigarFight(); });
    Bind("Page/Ladder/Begin/BeginFightButton", [this] { ShowBoardCigarFight(); });
    Bind("Page/Idle/ClaimButton", [this] { ClaimCigarIncome(); });
    Bind("Page/Modes/InstantFightButton", [] {
        PlayClick();
        InstantFightPanelUI::instance().SetInfo();
    });
    Bind("Page/Modes/WorldButton", [this] { EnterConquerTheWorld(); });
    // The grey is set once here and stays, because ShowSlot touches nothing but visibility, label
    // and boss mark.
    PreOneLevelGO->SetGrey(true);
    PreTwoLevelGO->SetGrey(true);
    // Held for the component's life, unlike the listeners in OnEnable, as it must undo the
    // ShowCanvas(false) of EnterConquerTheWorld.
    WhileAlive(ConquerTheWorldController::OnHandleLeaveConquerTheWorld, [this] {
        ShowCanvas(true);
        UpdateCigarFightUI();
    });
}

void FightCanvasUI::OnEnable() {
    WhileShown(FightHandler::OnHandleWhenPlayerLeave, [this](EFightType type) { UpdateWhenPlayerLeaveFight(type); });
    // Other kinds of fight leave the panels alone; UpdateWhenPlayerLeaveFight makes the same test
    // when it shows them again.
    WhileShown(FightHandler::OnCreateFightEvent, [this](EFightType type) {
        if (type == FT_CigarFight) ShowCanvas(false);
    });
    WhileShown(AutoFightHandler::OnHandleFinishFightEvent, [this] { UpdateCigarFightUI(); });
    WhileShown(CigarFightIncomeHandler::OnUpdateCigarFightIncomeEvent, [this] { UpdateCigarFightIncomeUI(); });
    WhileShown(InstantFightController::OnNotifyFreeInstantFight,
               [this](bool bFree) { NotifyInstantFight->SetActive(bFree); });
    UpdateCigarFightUI();
    UpdateCigarFightIncomeUI();
    // The ranks are compared nowhere else, so both locks are settled each time the tab is enabled.
    CheckUnlockInstantFight();
    CheckUnlockConquerTheWorld();
}

void FightCanvasUI::ShowCanvas(bool shown) {
    MainBoardFightCanvas->SetActive(shown);
    MainSVModeFightGO->SetActive(shown);
}

// Fills one step of the ladder, or hides it when there is no fight for it. A boss is an index into
// the row's enemies, so it must be tested against NO_BOSS before it is used. The boss's own face
// is loaded for coming fights alone; a passed one keeps the mark's present sprite.
void FightCanvasUI::ShowSlot(Node& slot, const tagFightConfig* row, bool coming) {
    slot.SetActive(row != nullptr);
    if (!row) return;
    slot.Find<Text>("Label").SetText(PlaceText(row->StateID, row->FightID));
    const std::uint8_t boss = CigarFightConfig::instance().GetBoss(row);
    Node& mark = slot.Find("Boss");
    mark.SetActive(boss != CigarFightConfig::NO_BOSS);
    if (coming && boss != CigarFightConfig::NO_BOSS)
        mark.Get<Image>().SetSprite("avatar_" + std::to_string(row->EnemyVec[boss].EnemyID));
}

void FightCanvasUI::UpdateCigarFightUI() {
    NotifyInstantFight->SetActive(InstantFightController::instance().bFree);
    const CigarFightConfig& campaign = CigarFightConfig::instance();
    const tagFightId position = campaign.Position();
    // A working copy, since GetPreFightConfig steps the place it is given: from 1-5 the first call
    // finds 1-4 and the second, further down, 1-3.
    tagFightId back = position;
    const tagFightConfig* last = campaign.GetPreFightConfig(back);
    // Both tests must hold: a missing row behind some other place does not bring up the opening
    // button.
    const bool first = !last && position == tagFightId{1, 1};
    const bool ended = campaign.CheckEndFight(position);

    BeginFightGO->SetActive(first);
    CigarFightGO->SetActive(!first);
    // The first fight says which it is, as every later one does.
    if (first) BeginFightPlace->SetText(PlaceText(position.StateId, position.FightId));
    if (!first) {
        const double perMinute = CigarFightCalculator::instance().GetIncomePerMin(SavedGame().CigarFight.LevelIncome);
        CigarIncomePerMinText->SetText(Amount(perMinute, 1'000'000) + "/min");
    }
    CigarFightText->GetNode().SetActive(last != nullptr);
    // Hidden first, so the passed steps stay away at the start and at the end of the campaign;
    // ShowSlot brings them back in between.
    PreOneLevelGO->SetActive(false);
    PreTwoLevelGO->SetActive(false);
    if (last) {
        const int stateId = last->StateID, fightId = last->FightID;
        // The builder holds copies of the numbers, not the row, so it can run after this call is
        // over.
        CigarFightText->SetBuilder([stateId, fightId] {
            return Optimizer::JoinString(Localize(KeyConfigText::txt_energy_fight), " ", stateId, "-", fightId);
        });
        CigarFightWord->SetBuilder(
            [ended] { return Localize(ended ? KeyConfigText::lbl_end : KeyConfigText::lbl_fight); });
        if (ended) {
            CigarFightPlace->SetText("");
            CigarFightButton->SetInteractable(false);
        } else {
            CigarFightPlace->SetText(PlaceText(position.StateId, position.FightId));
            ShowSlot(*PreOneLevelGO, last, false);
            ShowSlot(*PreTwoLevelGO, campaign.GetPreFightConfig(back), false);
        }
    }
    // Steps forward the same way. Without a next fight there is nothing to step from, so the
    // second slot is hidden too.
    tagFightId ahead = position;
    const tagFightConfig* next = campaign.GetNextFightConfig(ahead);
    ShowSlot(*NextOneLevelGO, next, true);
    ShowSlot(*NextTwoLevelGO, next ? campaign.GetNextFightConfig(ahead) : nullptr, true);
}

void FightCanvasUI::UpdateCigarFightIncomeUI() {
    if (!ClaimCigarIncomeButton->GetNode().IsActive()) return;
    const CigarFightModel& campaign = SavedGame().CigarFight;
    ClaimCigarIncomeButton->SetInteractable(campaign.TotalIncome > 0);
    CigarTotalIncomeText->SetText("+" + Amount(campaign.TotalIncome, 100'000));
    CigarIncomeProgressImage->SetFillAmount(
        std::max(MIN_INCOME_FILL, BarFill(campaign.CurrentTimer, campaign.MaxTimer)));
}

// The board is given its figures before Claim runs, because campaign refers to the live saved
// record and not to a copy.
void FightCanvasUI::ClaimCigarIncome() {
    PlayClick();
    const CigarFightModel& campaign = SavedGame().CigarFight;
    // Written as a negated comparison, which turns away NaN as well as zero and less.
    if (!(campaign.TotalIncome > 0)) return;
    const int capos = PersistData::instance().GetTotalCapoUnlock();
    CigarRewardIdleUI::instance().SetInfo(campaign.TotalIncome,
                                          CigarFightIncomeHandler::IdleSeconds(campaign, TimeUtil::Now(), capos),
                                          CigarFightIncomeHandler::MaxTimerOf(capos), capos);
    CigarFightIncomeHandler::instance().Claim();
}

void FightCanvasUI::ShowBoardCigarFight() {
    PlayClick();
    // At the end of the campaign there is no fight to offer, so the tap gives its click and
    // nothing more.
    if (CigarFightConfig::instance().CheckEndFight(CigarFightConfig::instance().Position())) return;
    CigarFightBoard::instance().Show();
}

// The rank itself is enough: with 6 required, 6 opens the mode and 5 shows the lock. Button and
// lock are never on together.
void FightCanvasUI::CheckUnlockInstantFight() {
    const std::uint8_t rank = Config::instance().m_SystemConfig.RankActiveInstantFight;
    const bool unlocked = SavedGame().RankId >= rank;
    InstantFightButton->SetActive(unlocked);
    LockInstantFightButton->SetActive(!unlocked);
    LockInstantFightButton->SetGrey(true);
    LockInstantFightText->SetBuilder([rank] { return LockText(rank); });
}

void FightCanvasUI::CheckUnlockConquerTheWorld() {
    const std::uint8_t rank = Config::instance().m_SystemConfig.RankActiveConquerTheWorld;
    bAciveConquerTheWorld = SavedGame().RankId >= rank;
    LockConquerTheWorldGO->SetActive(!bAciveConquerTheWorld);
    EnterConquerTheWorldButton->SetActive(bAciveConquerTheWorld);
    RefreshConquerTheWorldText->GetNode().SetActive(bAciveConquerTheWorld);
    LockConquerTheWorldText->SetBuilder([rank] { return LockText(rank); });
    // Starts the comparison in Update from the present countdown, so the text is written when the
    // next whole second comes.
    fTimerRefreshConquerTheWorld = ConquerTheWorldController::instance().fTimerWaitRefresh;
}

void FightCanvasUI::Update() {
    if (!bAciveConquerTheWorld) return;
    const double countdown = ConquerTheWorldController::instance().fTimerWaitRefresh;
    // Rebuilds the text only when the whole second changes: 59.9 and 59.2 are both 59 and are
    // skipped, 58.9 is written.
    if (std::trunc(countdown) == std::trunc(fTimerRefreshConquerTheWorld)) return;
    const double seconds = std::trunc(countdown);
    RefreshConquerTheWorldText->SetBuilder([seconds] {
        return Optimizer::JoinString(Localize(KeyConfigText::txt_refreshes_in), " ",
                                     TimeFormat::FormatWithColon(seconds));
    });
    fTimerRefreshConquerTheWorld = countdown;
}

void FightCanvasUI::EnterConquerTheWorld() {
    PlayClick();
    ShowCanvas(false);
    ConquerTheWorldController::instance().Enter();
}

void FightCanvasUI::UpdateWhenPlayerLeaveFight(EFightType fightType) {
    if (fightType != FT_CigarFight) return;
    // Repainted while still hidden, so the old place on the ladder does not flash up.
    UpdateCigarFightUI();
    ShowCanvas(true);
}

}  // namespace ostrel
