/*
 * Runs the season of the contract on the record in the saved game. Points raise the level, each
 * level reached appends rewards to the earned list, and a claim flips the flag at the same
 * position in a parallel list. Update counts the season down; at its end the unclaimed rewards are
 * paid, the record is reset, the daily tasks are renewed and the listeners are told. Init does the
 * same for a season that ended between sessions, but puts the payment off until loading is
 * complete.
 */
#include "game/progress/ExclusiveContractController.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/runtime/Time.h"
#include "game/core/config/ConstKeyPrefs.h"
#include "game/core/config/ConstValue.h"
#include "game/core/framework/TimeUtil.h"
#include "game/core/hub/GameHandler.h"
#include "game/core/state/PersistData.h"
#include "game/progress/DailyTaskManager.h"
#include "game/progress/ExclusiveContractConfig.h"

namespace ostrel {

namespace {

// Doubles as a level that is out of reach: AddContractPoint compares levels with it, so while the
// track is locked no level below 255 earns a premium reward.
constexpr std::uint8_t PREMIUM_LOCKED = 255;
constexpr int POINTS_PER_LEVEL = ConstValue::EXCLUSIVE_CONTRACT_MAX_POINT_PER_LEVEL;

ExclusiveContractModel& Contract() { return SavedGame().ExclusiveContract; }

const ExclusiveContractConfig& Table() { return ExclusiveContractConfig::instance(); }

void Earn(const ContractTrack& track, int level) {
    const tagContractLevel* row = FindContractLevel(track, level);
    if (!row) return;
    ExclusiveContractModel& contract = Contract();
    // An earned reward that has lost its flag counts as claimed.
    contract.ContractLevelReceivedRewards.resize(contract.ContractLevelRewards.size(), true);
    // Id and flag are appended together, so they share an index. With three saved ids but two
    // flags, the resize first adds a claimed flag for the third, and the new pair lands at index 3
    // in both lists.
    contract.ContractLevelRewards.push_back(row->Id);
    contract.ContractLevelReceivedRewards.push_back(false);
}

// Where the reward stands among those earned this season.
std::optional<std::size_t> EarnedPosition(std::uint8_t id) {
    const auto& earned = Contract().ContractLevelRewards;
    const auto found = std::ranges::find(earned, id);
    if (found == earned.end()) return std::nullopt;
    return static_cast<std::size_t>(found - earned.begin());
}

// The basic track first: ids are unique across both.
const tagContractLevel* FindEarnedRow(std::uint8_t id) {
    // Null when the table no longer holds the id; both season-end paths then skip that reward.
    for (const ContractTrack* track : {&Table().m_BasicContract, &Table().m_PremiumContract}) {
        const auto row = std::ranges::find(*track, id, &tagContractLevel::Id);
        if (row != track->end()) return &*row;
    }
    return nullptr;
}

// A position beyond the flags counts as claimed, in keeping with the fill value in Earn.
bool IsUnclaimed(std::size_t position) {
    const auto& received = Contract().ContractLevelReceivedRewards;
    return position < received.size() && !received[position];
}

}  // namespace

// --- The season

void ExclusiveContractController::Init() {
    const DateTime end =
        TimeUtil::ReadTimeStamp(ConstKeyPrefs::TIMESTAMP_REFRESH_EXCLUSIVE_CONTRACT, TimeUtil::FirstTime());
    // Negative when the stored end has passed. Exactly 0 is left to Update, which treats it as the
    // end of the season.
    fTimerWaitRefresh = (end - TimeUtil::Now()).TotalSeconds();
    NotifyHasReward();
    if (fTimerWaitRefresh >= 0) return;
    // The season ended while the game was closed. Loading has yet to make the saved currencies live and to load the
    // missions, so the rewards are paid once it is complete; but the contract is reset now, and a save before then,
    // as a quit on the loading screen makes, pays them first.
    closedSeason_ = OwedGrant([owed = UnclaimedRewards()] {
        for (const int rewardId : owed) GameHandler::instance().ClaimReward(rewardId, 0, true, 1);
    });
    // Without this, PayUnclaimedRewards, reached through the call below, would pay at once the
    // same rewards that closedSeason_ already holds.
    Contract().ContractLevelRewards.clear();
    loadComplete_ = PersistData::OnLoadDataComplete.Subscribe([this] {
        loadComplete_.Reset();
        closedSeason_.Pay();
    });
    SetTimerWaitRefreshExclusiveContract();
}

void ExclusiveContractController::Update() {
    if (fTimerWaitRefresh > 0) fTimerWaitRefresh -= Time::DeltaTime();
    if (fTimerWaitRefresh <= 0) SetTimerWaitRefreshExclusiveContract();
}

void ExclusiveContractController::SetTimerWaitRefreshExclusiveContract() {
    // The end is a midnight counted from the start of today, so a season begun at 18:00 has a
    // first day of only six hours.
    const DateTime now = TimeUtil::Now(), end = now.Date().AddDays(ConstValue::EXCLUSIVE_CONTRACT_TIME_IN_DAY);
    fTimerWaitRefresh = (end - now).TotalSeconds();
    TimeUtil::WriteTimeStamp(ConstKeyPrefs::TIMESTAMP_REFRESH_EXCLUSIVE_CONTRACT, end);

    // Payment has to come before the reset, which empties the lists it reads. The notifications
    // come last, so listeners see the new season.
    PayUnclaimedRewards();
    RefreshExclusiveContract();
    DailyTaskManager::instance().CreateDailyTaskWhenRefreshExclusiveContract();
    OnNotifyRefreshExclusiveContract();
    OnNotifyRefreshRewards();
    OnNotifyUnlockPremium();
    NotifyHasReward();
}

void ExclusiveContractController::PayUnclaimedRewards() {
    for (const std::uint8_t id : Contract().ContractLevelRewards) {
        if (const tagContractLevel* row = FindEarnedRow(id)) ClaimReward(id, row->RewardId);
    }
}

// Collects reward ids by value, so the result stays valid after the contract is reset.
std::vector<int> ExclusiveContractController::UnclaimedRewards() const {
    std::vector<int> rewards;
    const auto& earned = Contract().ContractLevelRewards;
    for (std::size_t position = 0; position < earned.size(); ++position) {
        const tagContractLevel* row = FindEarnedRow(earned[position]);
        if (row && IsUnclaimed(position)) rewards.push_back(row->RewardId);
    }
    return rewards;
}

void ExclusiveContractController::RefreshExclusiveContract() { Contract() = {}; }

// --- Points and levels

int ExclusiveContractController::GetContractLevel() const { return Contract().ContractLevel; }

int ExclusiveContractController::GetContractPoint() const { return Contract().ContractPoint; }

bool ExclusiveContractController::IsAtTopLevel() const { return GetContractLevel() >= Table().MaxContractLevel; }

// Points carry over from level to level. If a level took 100 points, level 3 with 80 points plus
// 150 gives a sum of 230: level 5 with 30 points. Passing the top level clamps the level and
// leaves the points at a full level's worth, while landing exactly on it keeps the remainder.
void ExclusiveContractController::AddContractPoint(int addPoint, bool bFireEvent) {
    ExclusiveContractModel& contract = Contract();
    const int sum = contract.ContractPoint + addPoint;
    const int oldLevel = contract.ContractLevel, topLevel = Table().MaxContractLevel;
    const int level = oldLevel + sum / POINTS_PER_LEVEL;
    contract.ContractLevel = static_cast<std::uint8_t>(std::min(level, topLevel));
    contract.ContractPoint = level > topLevel ? POINTS_PER_LEVEL : sum % POINTS_PER_LEVEL;
    // Goes through each level gained, since one large addition can cross several and each has its
    // own rewards. At the top level the loop does not run.
    for (int reached = oldLevel + 1; reached <= contract.ContractLevel; ++reached) {
        Earn(Table().m_BasicContract, reached);
        if (reached >= contract.ContractLevelPremium) Earn(Table().m_PremiumContract, reached);
    }

    // The flag silences only these two events; the notice about claimable rewards goes out either
    // way.
    if (bFireEvent) {
        OnNotifyRefreshRewards();
        OnNotifyRefreshExclusiveContract();
    }
    NotifyHasReward();
}

bool ExclusiveContractController::BuyContractPoint() {
    GameHandler& game = GameHandler::instance();
    // The level is tested first, so no diamonds are spent at the top. A full level's worth raises
    // the level by one and leaves the points as they were.
    if (IsAtTopLevel() || !game.SpendDiamond(GetDiamondCostAddContractPoint())) return false;
    AddContractPoint(POINTS_PER_LEVEL, true);
    return true;
}

// --- Rewards

bool ExclusiveContractController::IsPremiumUnlocked() const {
    return Contract().ContractLevelPremium != PREMIUM_LOCKED;
}

void ExclusiveContractController::PurchaseUnlockPremiumSuccess() {
    // A repeated call must stop here, or the loop below would add the premium rewards a second
    // time.
    if (IsPremiumUnlocked()) return;
    Contract().ContractLevelPremium = Contract().ContractLevel;
    // Catches up on levels already reached; AddContractPoint handles the later ones. Bought at
    // level 0, the loop adds nothing.
    for (int level = 1; level <= GetContractLevel(); ++level) Earn(Table().m_PremiumContract, level);
    OnNotifyUnlockPremium();
    NotifyHasReward();
}

bool ExclusiveContractController::HasReward() const {
    const auto& received = Contract().ContractLevelReceivedRewards;
    return std::find(received.begin(), received.end(), false) != received.end();
}

auto ExclusiveContractController::GetRewardState(const tagContractLevel& row) const -> RewardState {
    if (GetContractLevel() < row.LevelId) return RewardState::Ahead;
    const auto position = EarnedPosition(row.Id);
    // The level is reached but the reward is not in the earned list, which is read as the premium
    // track still being locked.
    if (!position) return RewardState::NeedsPremium;
    return IsUnclaimed(*position) ? RewardState::Claimable : RewardState::Claimed;
}

void ExclusiveContractController::ClaimReward(std::uint8_t contractLevelRewardId, int rewardId) {
    const auto position = EarnedPosition(contractLevelRewardId);
    if (!position || !IsUnclaimed(*position)) return;
    // Flagged before it is paid, so a second claim of the same id made while the payment runs
    // returns early.
    Contract().ContractLevelReceivedRewards[*position] = true;
    OnNotifyRefreshRewards();
    GameHandler::instance().ClaimReward(rewardId, 0, true, 1);
    NotifyHasReward();
}

}  // namespace ostrel
