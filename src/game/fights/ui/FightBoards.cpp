/*
 * Fills the boards around a fight: the next enemies and their prizes, idle income, the instant
 * fight and its winnings, victory and defeat. Shared helpers hide a row's ready-made children and
 * reveal as many as the data needs. The boards take their numbers from the game's controllers or
 * from the caller's arguments, and pass the player's choice back. The idle and winnings boards do
 * their closing work in OnHide, so their collect buttons merely hide them.
 */
#include "game/fights/ui/FightBoards.h"

#include <cmath>

#include "engine/scene/Prefab.h"
#include "engine/tween/Tween.h"
#include "game/capos/FamilyCollectionController.h"
#include "game/core/config/Config.h"
#include "game/core/config/ConstValue.h"
#include "game/core/framework/AudioManager.h"
#include "game/core/framework/NumberFormat.h"
#include "game/core/framework/Optimizer.h"
#include "game/core/framework/TimeFormat.h"
#include "game/core/framework/Util.h"
#include "game/core/hub/GameHandler.h"
#include "game/core/state/PersistData.h"
#include "game/fights/CigarFightConfig.h"
#include "game/fights/CigarFightIncomeHandler.h"
#include "game/fights/EnemyCalculator.h"
#include "game/fights/FightHandler.h"
#include "game/fights/InstantFightController.h"
#include "game/fights/ui/EnemyInfoUI.h"
#include "game/fights/ui/FightUI.h"
#include "game/safes/ui/RewardItemUI.h"

namespace ostrel {

OSTREL_COMPONENT(CigarFightBoard);
OSTREL_COMPONENT(CigarRewardIdleUI);
OSTREL_COMPONENT(InstantFightPanelUI);
OSTREL_COMPONENT(InstantFightRewardPanelUI);
OSTREL_COMPONENT(InstantRewardItemUI);
OSTREL_COMPONENT(VictoryFightUI);
OSTREL_COMPONENT(DefeatFightUI);

namespace {

constexpr float REWARD_PITCH = 240;
// The fight and enemy boards' reward slots stand 340 apart; each centres its item and an amount of up to 210.
constexpr float REWARD_SLOT_PITCH = 340, REWARD_SLOT_TEXT = 210;

std::string FamilyBonusLine(int percent) {
    return Optimizer::JoinString("+", percent, "% ", KeyConfigText::txt_family_bonus);
}

// Slots are reused between showings, so a shorter list would otherwise leave the last one's extra
// slots visible.
void HideAll(Node& row) {
    for (Node* child : row.Children()) child->SetActive(false);
}

// An index past the row's end throws, so callers bound it by the number of children first.
EnemyInfoUI& Card(Node& cards, std::size_t index) { return cards.Children().at(index)->Get<EnemyInfoUI>(); }

}  // namespace

void ShowRewardTiles(Node& row, const std::vector<FightReward::Item>& items) {
    HideAll(row);
    // Items beyond the row's slots are not shown.
    const std::size_t count = std::min(items.size(), row.Children().size());
    for (std::size_t index = 0; index < count; ++index) {
        Node& tile = *row.Children()[index];
        tile.SetActive(true);
        if (const tagItemConfig* item = Config::instance().FindItem(items[index].ItemId))
            tile.Find<Image>("Icon").SetSprite(item->ItemIcon);
        Text& amount = tile.Find<Text>("AmountText");
        amount.SetText("x" + NumberFormat::Default(items[index].Amount));
        // The width is measured after SetText because it depends on the new amount.
        const float shortfall = REWARD_SLOT_TEXT - amount.MeasuredSize().x;
        // Two tiles start from -170 and 170; an amount 150 wide then moves its tile right by 30,
        // half of the 60 it leaves unused. The 2.0f keeps the sum in floats: in unsigned
        // arithmetic 1 - 2 would wrap.
        tile.SetPosition({(2.0f * index + 1 - count) * REWARD_SLOT_PITCH * 0.5f + shortfall * 0.5f, tile.Position().y});
    }
}

void ShowFightersLeft(Node& cards, bool bWin, EFightType fightType) {
    HideAll(cards);
    const FightHandler& fight = FightHandler::instance();
    int shown = 0;
    // Each card needs the total to centre itself, so the filled lanes are counted before any card
    // is set.
    for (const Fighter& enemy : fight.Enemies) shown += enemy.has_value();
    int position = 0;
    // The card is chosen by lane but placed by position, which grows only for a filled lane. Two
    // enemies with an empty lane between them get places 0 and 1 and leave no gap.
    for (int lane = 0; lane < LANE_COUNT && lane < static_cast<int>(cards.Children().size()); ++lane) {
        const Fighter& enemy = fight.Enemies[lane];
        if (!enemy) continue;
        cards.Children()[lane]->SetActive(true);
        // After a win each enemy is shown as fallen, whatever its bDead says. After a loss a
        // survivor with 30 of 120 health fills 0.25 of its bar, and the MaxHp test below avoids a
        // division by zero.
        const bool alive = !bWin && !enemy->bDead;
        Card(cards, lane)
            .SetInfo(alive ? EnemyInfoUI::ALIVE : EnemyInfoUI::DIE, enemy->Id, enemy->FightPower,
                     static_cast<std::uint8_t>(position++), static_cast<std::uint8_t>(shown), 0, fightType,
                     alive && enemy->MaxHp > 0 ? enemy->CurHp / enemy->MaxHp : 0);
    }
}

void ClickingBoard::HideBoard() {
    PlayClick();
    Hide();
}

// --- The next campaign fight

void CigarFightBoard::OnCreate() {
    Bind("Frame/Sheet/FightButton", [this] {
        PlayClick();
        Hide();
        FightHandler::instance().InitCigarFight();
    });
}

void CigarFightBoard::OnShow() {
    const tagFightId position = CigarFightConfig::instance().Position();
    SetTitle(
        Optimizer::JoinString(Localize(KeyConfigText::txt_energy_fight), " ", position.StateId, "-", position.FightId));
    HideAll(*EnemiesGO);
    const tagFightConfig* row = CigarFightConfig::instance().GetFightConfig(position);
    // Without a row there are no enemies or prizes to read.
    if (!row) return;
    // The board shows the enemies that get a lane.
    const std::span<const tagEnemy> enemies = EnemiesInLanes(row->EnemyVec);
    for (std::size_t k = 0; k < enemies.size() && k < EnemiesGO->Children().size(); ++k) {
        EnemiesGO->Children()[k]->SetActive(true);
        Card(*EnemiesGO, k)
            .SetInfo(EnemyInfoUI::PREPARE, enemies[k].EnemyID, EnemyCalculator::instance().GetFightPower(enemies[k]),
                     static_cast<std::uint8_t>(k), static_cast<std::uint8_t>(enemies.size()), enemies[k].Boss,
                     FT_CigarFight, 0);
    }
    // The temporary reward works out the item list for display and lives until the call has
    // returned.
    ShowRewardTiles(*RewardsGO, FightReward{row->RewardId, row->LevelCigarIncome, 0}.Items());
}

// --- Idle cigars

void CigarRewardIdleUI::OnCreate() {
    Bind("Frame/Sheet/CollectButton", [this] { HideBoard(); });
    // The layout's height is read once, since SetInfo moves the cigars from this base; starting
    // from their current place would add up the shifts over several showings.
    localPosYCigarRewardText = Cigars->Position().y;
}

// Sets the texts and the bar to their starting values, then leaves the climb to the final ones to
// CountUp.
void CigarRewardIdleUI::SetInfo(double cigar, double idleTime, double maxTime, int totalCapoUnlock) {
    Show();
    CigarIncome = cigar;
    const float multi = SavedGame().CigarFight.FamilyBonusMulti;
    // A multiplier of exactly 1 means no bonus, so its line is hidden and the cigars shift by 20.
    FamilyBonusText->GetNode().SetActive(multi > 1);
    const int percent = CigarFightIncomeHandler::FamilyBonusPercent(multi);
    FamilyBonusText->SetBuilder([percent] { return FamilyBonusLine(percent); });
    Cigars->SetY(localPosYCigarRewardText - (multi > 1 ? 0 : 20));
    CigarText->SetText("x0");
    IdleTimeText->SetText(TimeFormat::FormatWithColon(0));
    // A tween left from an earlier showing would go on moving the label after it is put back at
    // the left end.
    Tween::KillAll(*IdleTimeTransform);
    IdleTimeTransform->SetX(-BaseProgressIdleTimeImage->Size().x / 2);
    // Each capo adds 30 minutes: five give 150 / 60.0f = 2.5 hours. An integer division would lose
    // the half.
    MaxIdleTimeText->SetText(Optimizer::JoinString("MAX ", totalCapoUnlock * 30 / 60.0f, "h"));
    Note2Text->SetBuilder([totalCapoUnlock] {
        return Optimizer::Format(Localize(KeyConfigText::lbl_jp_your_capos), {std::to_string(totalCapoUnlock)});
    });
    ProgressIdleTimeImage->SetFillAmount(0);
    StartRoutine(CountUp(idleTime, maxTime));
}

// Waits for the popup's scaling time, then runs the bar, its label and both counters side by side.
// One idle hour of two gives part 0.5, duration 1 and 10 steps; on a bar 400 wide the label goes
// from -200 to 0. The added 0.5 keeps a tiny part from finishing at once, and a maxTime of 0
// counts as part 0.
Routine CigarRewardIdleUI::CountUp(double idleTime, double maxTime) {
    co_await Yielders::Get(ConstValue::DURATION_SCALE_POPUP);
    const double part = maxTime > 0 ? idleTime / maxTime : 0;
    const auto duration = static_cast<float>(part + 0.5);
    const int steps = static_cast<int>(duration * 10);
    Tween::Fill(*ProgressIdleTimeImage, static_cast<float>(part), duration);
    const float width = BaseProgressIdleTimeImage->Size().x;
    Tween::MoveX(*IdleTimeTransform, static_cast<float>(-width / 2 + part * width), duration);
    StartRoutine(Util::ShowEffectAscTime(Handle<Text>(&*IdleTimeText), 0, idleTime, idleTime, duration, steps));
    StartRoutine(Util::ShowEffectAscNumber(Handle<Text>(&*CigarText), 0, CigarIncome, CigarIncome, duration, steps));
}

void CigarRewardIdleUI::OnHide() {
    // Uses the full income even if the board closes while the counter is still climbing. Clearing
    // it afterwards keeps another hide from repeating the effect.
    if (CigarIncome > 0) GameHandler::OnShowRewardEffect(IT_Cigar, II_Cigar, CigarIncome, 0);
    CigarIncome = 0;
}

// --- Instant fight

void InstantFightPanelUI::OnCreate() {
    // NotifyFree leaves just one of the two buttons visible, so both can share Buy.
    Bind("Frame/Sheet/FreeButton", [this] { Buy(); });
    Bind("Frame/Sheet/DiamondButton", [this] { Buy(); });
    localPosYCigarRewardText = Cigars->Position().y;
}

void InstantFightPanelUI::OnShow() {
    WhileShown(InstantFightController::OnNotifyFreeInstantFight, [this](bool bFree) { NotifyFree(bFree); });
    InstantFightController& controller = InstantFightController::instance();
    CigarRewardText->SetText("x" + NumberFormat::Default(controller.GetCigarIncome()));
    const float bonus = controller.GetFamilyBonusPercent();
    FamilyBonusText->GetNode().SetActive(bonus > 0);
    // The bonus is rounded to a whole percent for the text, so 24.6 reads 25, while the line's
    // visibility follows the unrounded value.
    FamilyBonusText->SetBuilder([bonus] { return FamilyBonusLine(static_cast<int>(std::lround(bonus))); });
    Cigars->SetY(localPosYCigarRewardText - (bonus > 0 ? 0 : 20));
    // The current state is applied by hand, without waiting for the next event.
    NotifyFree(controller.bFree);
}

void InstantFightPanelUI::NotifyFree(bool bFree) {
    FreeButton->SetActive(bFree);
    BuyWithDiamondButton->SetActive(!bFree);
    ResetText->GetNode().SetActive(!bFree);
    DiamondCostText->SetText(std::to_string(InstantFightController::instance().GetDiamondCost()));
    // A countdown of zero or more never truncates to -1, so the next Update that is not free has
    // to write the text anew.
    fTimerWait = -1;
}

void InstantFightPanelUI::Update() {
    const InstantFightController& controller = InstantFightController::instance();
    // The text is rebuilt only when the whole second changes: 59.9 to 59.1 does nothing, 58.9
    // does.
    if (controller.bFree || std::trunc(fTimerWait) == std::trunc(controller.fTimerWaitFree)) return;
    // A timer that has run just below zero still reads as zero.
    const double seconds = std::max(0.0, std::trunc(controller.fTimerWaitFree));
    ResetText->SetBuilder([seconds] {
        return Optimizer::JoinString(Localize(KeyConfigText::txt_reset_in), " ", TimeFormat::FormatWithColon(seconds));
    });
    fTimerWait = controller.fTimerWaitFree;
}

void InstantFightPanelUI::Buy() {
    HideBoard();
    // An empty result opens no winnings board.
    if (const auto result = InstantFightController::instance().Buy())
        InstantFightRewardPanelUI::instance().SetInfo(result->Pass, result->Fail, result->Rewards);
}

void InstantFightRewardPanelUI::OnCreate() {
    Bind("Frame/Sheet/CollectButton", [this] { HideBoard(); });
}

void InstantFightRewardPanelUI::SetInfo(const std::string& pass, const std::string& fail,
                                        const std::vector<FightReward::Item>& rewards) {
    Show();
    HideAll(*Rewards);
    const std::vector<Node*> rows = Rewards->Children();
    const std::size_t count = std::min(rewards.size(), rows.size());
    for (std::size_t index = 0; index < count; ++index) {
        rows[index]->SetActive(true);
        rows[index]->Get<InstantRewardItemUI>().SetInfo(rewards[index].ItemId, 0, rewards[index].Amount,
                                                        static_cast<std::uint8_t>(index),
                                                        static_cast<std::uint8_t>(count));
    }
    // Rows that would span more than their well are drawn smaller.
    const float span = static_cast<float>(count) * REWARD_PITCH;
    // Five rows span 1200, so a well 960 wide scales them by 0.8. The 1 also undoes the shrinking
    // of an earlier, longer list.
    Rewards->SetScale(span > Winnings->Size().x ? Winnings->Size().x / span : 1);
    PassLevelText->SetText(pass);
    FallLevelText->SetText(fail);
}

void InstantRewardItemUI::SetInfo(int itemId, int /*itemType*/, double num, std::uint8_t index, std::uint8_t maxIndex) {
    if (const tagItemConfig* item = Config::instance().FindItem(itemId)) IconImage->SetSprite(item->ItemIcon);
    NumText->SetText("x" + NumberFormat::Default(num));
    // Three rows stand at -240, 0 and 240.
    GetNode().SetX(static_cast<float>(2 * index - maxIndex + 1) * REWARD_PITCH * 0.5f);
    // The first row is the two hours of income, the others the fights' own; the family bonus adds to the income and
    // to the fights' cigars.
    const bool bonus = FamilyCollectionController::instance().GetCurBonusPercent(FC_InstantFight) > 0;
    // Only the index tells the income row from a fight's cigars, so the order of the rewards
    // passed to the panel matters.
    const bool first = index == 0, family = bonus && (first || itemId == II_Cigar);
    SourceRewardText->SetBuilder([first, family] {
        // With the bonus the first row joins "2h" and the bonus name, a fight's cigars get a plus
        // sign between the two, and other rows name the fight alone.
        const std::string from = first ? "2h" : Localize(KeyConfigText::lbl_fight);
        if (!family) return from;
        return Optimizer::JoinString(from, first ? " " : " + ", "\n", Localize(KeyConfigText::txt_family_bonus));
    });
}

void InstantFightRewardPanelUI::OnHide() { InstantFightController::instance().ClaimWinnings(); }

// --- The end of a fight

void VictoryFightUI::OnCreate() {
    Bind("Frame/Sheet/Claim/ClaimButton", [] { FightUI::instance().ClaimReward(1); });
    Bind("Frame/Sheet/ClaimWithAds/ClaimNoAdsButton", [] { FightUI::instance().ClaimReward(1); });
    Bind("Frame/Sheet/ClaimWithAds/Claimx2WithAdsButton", [] { FightUI::instance().Claimx2(); });
}

void VictoryFightUI::ShowBoard(EFightType fightType, bool bClaimx2, float fClaimMulti, int /*bindParam*/) {
    Show();
    ShowFightersLeft(*EnemiesGO, true, fightType);
    // Only a campaign fight can offer the video claim, and exactly one of the two button groups is
    // shown.
    const bool video = fightType == FT_CigarFight && bClaimx2;
    ClaimNormalGO->SetActive(!video);
    ClaimWithAdsGO->SetActive(video);
    const std::vector<FightReward::Item> items = FightHandler::instance().WonReward.Items();
    HideAll(*RewardsGO);
    const std::vector<Node*> slots = RewardsGO->Children();
    const std::size_t count = std::min(items.size(), slots.size());
    for (std::size_t index = 0; index < count; ++index) {
        slots[index]->SetActive(true);
        slots[index]->Get<RewardItemUI>().SetInfo(items[index].ItemId, items[index].ItemType, items[index].Amount,
                                                  static_cast<std::uint8_t>(index), static_cast<std::uint8_t>(count));
    }
    if (!video) return;
    // The multiplier counts what the video adds to the plain reward: 1 gives x2, and 500 cigars
    // then read as 1000.
    const float times = fClaimMulti + 1;
    Claimx2WithAdsMultiText->SetBuilder(
        [times] { return Optimizer::JoinString(Localize(KeyConfigText::txt_claim), " x", times); });
    // The plain claim is hidden on each such showing and comes back after the delay.
    ClaimNoAdsButton->SetActive(false);
    Delay(1, [this] { ClaimNoAdsButton->SetActive(true); });
    double cigars = 0;
    for (const FightReward::Item& item : items) {
        if (item.ItemId == II_Cigar) cigars = item.Amount;
    }
    // A reward without cigars leaves the sum at 0 and hides the amount.
    Claimx2WithAdsAmount->SetActive(cigars > 0);
    Claimx2WithAdsNumText->SetText("x" + NumberFormat::Default(cigars * times));
}

void DefeatFightUI::OnCreate() {
    Bind("Frame/Sheet/OkButton", [] { FightUI::instance().HomeButtonClick(); });
}

void DefeatFightUI::ShowBoard(EFightType fightType) {
    Show();
    // Passing false lets the surviving enemies show the health they have left.
    ShowFightersLeft(*EnemiesGO, false, fightType);
}

}  // namespace ostrel
