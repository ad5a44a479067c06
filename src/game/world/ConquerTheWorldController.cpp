/*
 * Keeps the campaign's saved state: the current fight of each continent, the tribute of colonies,
 * the squad's wounds and boosters, and the daily reset. Init has to run before Update, because it
 * credits the time away and loads the reset deadline that Update counts down. A won fight goes
 * through IncrementConquerTheWorldFightId, whose last step on the frontier makes a colony, and
 * UpdateTribute then pays it. A reset that falls due in a battle is held in bRefresh until
 * EndBattle. Screens learn of changes through the static events.
 */
#include "game/world/ConquerTheWorldController.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"
#include "game/capos/ManagerCalculator.h"
#include "game/core/config/Config.h"
#include "game/core/config/ConstKeyPrefs.h"
#include "game/core/config/ConstValue.h"
#include "game/core/config/ConstValueReward.h"
#include "game/core/framework/TimeUtil.h"
#include "game/core/framework/Util.h"
#include "game/core/hub/GameHandler.h"
#include "game/core/hub/SceneMain.h"
#include "game/core/state/PersistData.h"
#include "game/fights/CigarFightCalculator.h"
#include "game/world/CTWBoosterController.h"
#include "game/world/ConquerTheWorldConfig.h"
#include "platform/Preferences.h"

namespace ostrel {

namespace {

ConquerTheWorldModel& World() { return SavedGame().ConquerTheWorldData; }
const tagConquerTheWorldFightMap& Table() { return ConquerTheWorldConfig::instance().g_ConquerTheWorldConfig; }

// The income is per minute and the time in seconds, hence the division: 90 seconds at 200 per
// minute give 300.
double TributeOf(const ContinentModel& colony, double seconds) {
    return seconds * CigarFightCalculator::instance().GetIncomePerMin(colony.LevelIncome) / 60;
}

// Blitz coins of a continent's middle fight; each fight pays 5 more than the one before.
int BaseBlitzCoins(int continentId) {
    // Ids start at 1 and the array at 0, so continent 3 reads BASE[2] and gets 60. The range check
    // keeps other ids from reading outside the array; they get 0.
    constexpr int BASE[] = {40, 50, 60, 75, 90, 105, 125};
    return continentId >= 1 && continentId <= 7 ? BASE[continentId - 1] : 0;
}

}  // namespace

void ConquerTheWorldController::Init(DateTime TimeStamp) {
    ConquerTheWorldModel& world = World();
    fHeartBeat = 0;
    curNumColony = 0;
    const DateTime now = TimeUtil::Now();
    for (auto& [id, colony] : world.Continents) {
        if (!colony.IsColony) continue;
        // Counted afresh at each Init, since UpdateTribute returns at once while the count is
        // zero.
        ++curNumColony;
        // A clock set back gives no time away, so it neither earns tribute nor takes any.
        double away = std::max(0.0, (now - TimeStamp).TotalSeconds());
        // The part of the cap already used up, by the clock, when the game was saved. With a cap
        // of 7200 seconds, a claim 6000 seconds before the save and 5000 seconds away, only 1200
        // seconds are credited.
        const double sinceClaim = (TimeStamp - colony.TimeClaim).TotalSeconds();
        // Without this case the remaining time would turn negative, and the lines below would take
        // tribute back.
        if (sinceClaim >= colony.MaxTimer) {
            away = 0;
        } else {
            away = std::min(away, colony.MaxTimer - sinceClaim);
        }
        // CurrentTimer grows by ticks while sinceClaim is clock time, so the two can differ and
        // the sum is clamped once more.
        colony.CurrentTimer = std::min(colony.CurrentTimer + static_cast<float>(away), colony.MaxTimer);
        colony.TotalIncome += TributeOf(colony, away);
    }

    bRefresh = false;
    // A deadline that passed while the game was closed gives a negative number, and the first
    // Update outside a battle then runs the reset.
    fTimerWaitRefresh =
        (TimeUtil::ReadTimeStamp(ConstKeyPrefs::TIMESTAMP_REFRESH_CONQUER_THE_WORLD, TimeUtil::FirstTime()) - now)
            .TotalSeconds();
    // The refill has to come before the reads below, which copy the stored counts into the fields.
    // On other days the counts left over from earlier sessions stay in force.
    if (SceneMain::instance().bNewDay) {
        Prefs().SetInt(ConstKeyPrefs::NUMBER_ADS_HEAL_CAPO_PER_DAY, ConstValue::MAX_ADS_HEAL_CAPO_CTW_PER_DAY);
        Prefs().SetInt(ConstKeyPrefs::NUMBER_VIDEO_BOOSTER_CTW_PER_DAY, ConstValue::MAX_ADS_VIDEO_BOOSTER_CTW_PER_DAY);
    }
    numberHealCapoRemain =
        Prefs().GetInt(ConstKeyPrefs::NUMBER_ADS_HEAL_CAPO_PER_DAY, ConstValue::MAX_ADS_HEAL_CAPO_CTW_PER_DAY);
    numberVideoBoosterRemain =
        Prefs().GetInt(ConstKeyPrefs::NUMBER_VIDEO_BOOSTER_CTW_PER_DAY, ConstValue::MAX_ADS_VIDEO_BOOSTER_CTW_PER_DAY);
    CTWBoosterController::instance().Init();
}

void ConquerTheWorldController::Update() {
    UpdateTribute();
    if (fTimerWaitRefresh > 0) {
        fTimerWaitRefresh -= Time::DeltaTime();
    } else if (!bRefresh) {
        // Set before the battle check, so the reset is requested once. In a battle the flag stays
        // up and this branch is not entered again; otherwise RefreshConquerTheWorld lowers it and
        // starts a new countdown.
        bRefresh = true;
        if (!bInBattle) RefreshConquerTheWorld();
    }
}

// Frame times are gathered and paid out in one go about every two seconds. The whole sum is paid,
// not the bare period, so a slow frame loses nothing: a heartbeat of 2.3 seconds earns 2.3 seconds
// of tribute.
void ConquerTheWorldController::UpdateTribute() {
    if (curNumColony <= 0) return;
    fHeartBeat += Time::DeltaTime();
    if (fHeartBeat < PERIOD_UPDATE_INCOME_IN_SECOND) return;
    // The tick lets a colony pass its cap by up to one heartbeat; only the start-up clamps.
    for (auto& [id, colony] : World().Continents) {
        if (!colony.IsColony || !(colony.CurrentTimer < colony.MaxTimer)) continue;
        colony.CurrentTimer += fHeartBeat;
        colony.TotalIncome += TributeOf(colony, fHeartBeat);
        OnUpdateIncomeTributeColonyEvent();
    }
    fHeartBeat = 0;
}

ContinentModel* ConquerTheWorldController::CurContinent() const { return World().Continents.Find(CurContinentId); }

const tagCTWFightConfig* ConquerTheWorldController::CurFight() const {
    const ContinentModel* continent = CurContinent();
    if (!continent) return nullptr;
    return ConquerTheWorldConfig::instance().GetCTWFightConfig({CurContinentId, continent->FightId});
}

// Opens the frontier continent once the player's rank suffices. IsUnlock makes this happen once
// per continent, which matters because RefreshContinent drops the squad and the boosters; repeated
// calls must not do that in the middle of a run.
void ConquerTheWorldController::CheckUnlockNewContinent() {
    ConquerTheWorldModel& world = World();
    const auto rank = Table().m_MapRankUnlock.find(world.ContinentId);
    if (rank == Table().m_MapRankUnlock.end() || SavedGame().RankId < rank->second) return;
    ContinentModel* frontier = world.Continents.Find(world.ContinentId);
    if (!frontier || frontier->IsUnlock) return;
    frontier->IsUnlock = true;
    RefreshContinent();
}

void ConquerTheWorldController::IncrementConquerTheWorldFightId() {
    ConquerTheWorldModel& world = World();
    ContinentModel* continent = world.Continents.Find(CurContinentId);
    const auto last = Table().m_MaxFightIDMap.find(CurContinentId);
    // Cleared first, so that a win which offers no booster does not inherit the offer of an
    // earlier win.
    bShowPickBoosterWhenWin = false;
    if (!continent || last == Table().m_MaxFightIDMap.end()) return;
    const int fightId = continent->FightId, lastFight = last->second;

    // Only a frontier win short of the last fight earns a booster pick. With a last fight of 10,
    // winning fight 4 moves on to 5 and offers a pick, while winning fight 10 conquers the
    // continent without one.
    if (CurContinentId == world.ContinentId) {
        if (fightId < lastFight) {
            continent->FightId = static_cast<std::uint8_t>(fightId + 1);
            bShowPickBoosterWhenWin = true;
        } else {
            ConquerFrontier();
        }
    } else if (CurContinentId < world.ContinentId) {
        // A colony can be fought through again, but that changes neither its tribute nor the
        // frontier. After its last fight it stays at ALL_FIGHTS_WON until the daily reset puts it
        // back to fight 1.
        continent->FightId = fightId < lastFight ? static_cast<std::uint8_t>(fightId + 1) : ALL_FIGHTS_WON;
    }
    OnUpdateContinent();
}

// Relies on the caller having checked that the frontier has a record, as the pointer is used here
// without a test. The colony's tribute values are read with at(), which throws if the table has no
// entry for the continent.
void ConquerTheWorldController::ConquerFrontier() {
    ConquerTheWorldModel& world = World();
    const tagConquerTheWorldFightMap& table = Table();
    const int conquered = world.ContinentId;
    ContinentModel* continent = world.Continents.Find(conquered);
    continent->FightId = ALL_FIGHTS_WON;
    world.ContinentId = table.m_MaxFightIDMap.contains(conquered + 1) ? conquered + 1 : table.m_MaxConteinent + 1;

    // ContinentId already names the next continent here. If the rank is still too low, it stays
    // locked, and CheckUnlockNewContinent does the same clearing and unlocking later.
    const auto rank = table.m_MapRankUnlock.find(world.ContinentId);
    if (rank != table.m_MapRankUnlock.end() && SavedGame().RankId >= rank->second) {
        RefreshContinent();
        if (ContinentModel* frontier = world.Continents.Find(world.ContinentId)) frontier->IsUnlock = true;
    }
    // Keeps a continent that is already a colony from being counted twice or having its running
    // tribute timer restarted.
    if (!continent->IsColony) {
        ++curNumColony;
        continent->IsColony = true;
        continent->TimeClaim = TimeUtil::Now();
        continent->CurrentTimer = 0;
        continent->LevelIncome = table.m_MapLevelIncomeTribute.at(conquered);
        // The table holds hours and the timers run in seconds: 8 hours become 28800.
        continent->MaxTimer = table.m_MapMaxIdleTimeInHourTribute.at(conquered) * 60 * 60;
    }
}

// Has to be called after each battle: while bRefresh is up, Update does not try the reset again.
void ConquerTheWorldController::EndBattle() {
    bInBattle = false;
    if (bRefresh) RefreshConquerTheWorld();
}

// The event comes last, so that listeners find the squad, the fights and the countdown already
// renewed.
void ConquerTheWorldController::RefreshConquerTheWorld() {
    bRefresh = false;
    RefreshContinent();
    RefreshContientFight();
    SetTimerWaitRefreshConquerTheWorld();
    OnNotifyRefreshConquerTheWorld();
}

// Clears what belongs to one run: squad, boosters, wounds and booster bonuses. It also runs when a
// new continent opens, so fight progress is left to RefreshContientFight. Locked capos get a
// health ratio of 0, unlocked ones 1.
void ConquerTheWorldController::RefreshContinent() {
    ConquerTheWorldModel& world = World();
    world.CapoIds = EMPTY_SQUAD;
    world.Boosters.clear();
    for (auto& [id, capo] : SavedGame().Managers) {
        capo.CurRatioHP_ConquerTheWorld = capo.Unlocked ? 1 : 0;
        capo.CurAddRatioHP_CTW = capo.CurAddRatioFightPower_CTW = 0;
        capo.CurAddRatioCriticalHit_CTW = capo.CurAddRatioDodge_CTW = 0;
        capo.MaxTierBoosterHP_CTW = capo.MaxTierBoosterPOW_CTW = 0;
        capo.MaxTierBoosterCrit_CTW = capo.MaxTierBoosterDodge_CTW = 0;
    }
}

// Touches fights and enemy health only; unlocks, colonies and their tribute outlast the reset.
void ConquerTheWorldController::RefreshContientFight() {
    for (auto& [id, continent] : World().Continents) {
        continent.FightId = 1;
        continent.CurRatioHPEnemy.fill(1);
    }
}

void ConquerTheWorldController::SetTimerWaitRefreshConquerTheWorld() {
    const DateTime now = TimeUtil::Now();
    // Seconds left until midnight: at 21:30 the day is 77400 seconds old, which leaves 9000. The
    // deadline is stored as a point in time so that Init can take up the countdown after a
    // restart.
    fTimerWaitRefresh = 86'400 - now.TimeOfDay().TotalSeconds();
    TimeUtil::WriteTimeStamp(ConstKeyPrefs::TIMESTAMP_REFRESH_CONQUER_THE_WORLD, now.AddSeconds(fTimerWaitRefresh));
}

void ConquerTheWorldController::ShowPickBooster(bool bVideoBooster) {
    CTWBoosterController& boosters = CTWBoosterController::instance();
    if (bVideoBooster) {
        boosters.GenerateListPickVideoBooster();
    } else if (bShowPickBoosterWhenWin) {
        boosters.GenerateListPickBooster();
    } else {
        return;
    }
    // The list is drawn before the event is raised, because the pick panel builds its cards from
    // it. An empty draw opens nothing.
    if (!boosters.ListPickBoosters.empty()) OnHandleShowPickBoosterPanel();
}

void ConquerTheWorldController::HandleVideoBoosterDone() {
    if (numberVideoBoosterRemain <= 0) return;
    --numberVideoBoosterRemain;
    Prefs().SetInt(ConstKeyPrefs::NUMBER_VIDEO_BOOSTER_CTW_PER_DAY, numberVideoBoosterRemain);
    OnUpdateVideoBooster();
}

void ConquerTheWorldController::ClaimTribute(int continentId) {
    ContinentModel* colony = World().Continents.Find(continentId);
    if (!colony || !colony->IsColony) return;
    OnHandleShowTributeIdleRewardPanel(continentId);
    // Only whole cigars are paid: 1234.8 pays 1234, and the fraction goes when the total is
    // cleared.
    GameHandler::instance().ClaimReward(ConstValueReward::REWARD_ID_CIGAR_INCOME, std::trunc(colony->TotalIncome),
                                        false, 1);
    colony->TotalIncome = 0;
    // Both clocks restart together, as Init measures the cap from TimeClaim and UpdateTribute from
    // CurrentTimer.
    colony->TimeClaim = TimeUtil::Now();
    colony->CurrentTimer = 0;
    OnUpdateIncomeTributeColonyEvent();
}

void ConquerTheWorldController::RevivalCapo(int capoId) {
    GameHandler& game = GameHandler::instance();
    ManagerModel* capo = PersistData::instance().GetManager(capoId);
    // The capo is looked up before the diamonds are spent, so an unknown id costs nothing.
    if (!capo || !game.SpendDiamond(ConstValueCTW::REVIVAL_CAPO_CTW_DIAMOND_COST)) return;
    capo->CurRatioHP_ConquerTheWorld = 1;
    OnHandleReloadCapos();
}

void ConquerTheWorldController::HealCapo(int capoId) {
    ManagerModel* capo = PersistData::instance().GetManager(capoId);
    // A capo at full health (the midnight reset came first) costs none of the day's heal videos.
    if (!capo || capo->CurRatioHP_ConquerTheWorld >= 1) return;
    if (numberHealCapoRemain > 0) {
        --numberHealCapoRemain;
        Prefs().SetInt(ConstKeyPrefs::NUMBER_ADS_HEAL_CAPO_PER_DAY, numberHealCapoRemain);
    }
    capo->CurRatioHP_ConquerTheWorld = 1;
    OnHandleReloadCapos();
}

void ConquerTheWorldController::BuyItemInBlackMarket(int index) {
    GameHandler& game = GameHandler::instance();
    Config& config = Config::instance();
    const auto offer = std::ranges::find(config.m_BlackMarkets, index, &tagItemInBlackMarket::Id);
    if (offer == config.m_BlackMarkets.end() || !game.SpendItem(II_BlitzCoin, offer->BlitzCoinCost)) return;
    OnUpdateBlitzCoin();
    tagRewardConfig* reward = config.FindReward(ConstValueReward::REWARD_ID_BUY_ITEM_IN_BLACK_MARKET);
    if (!reward || reward->RewardItemVec.empty()) return;
    // The reward entry in the config serves as a slot that is overwritten for each purchase, so it
    // has to be filled right before the claim.
    reward->RewardItemVec.front() = {offer->ItemId, static_cast<double>(offer->ItemNum)};
    game.ClaimReward(ConstValueReward::REWARD_ID_BUY_ITEM_IN_BLACK_MARKET, 0, true, 1);
}

void ConquerTheWorldController::RefreshBlackMarketCapos() {
    GameHandler& game = GameHandler::instance();
    if (!game.SpendDiamond(ConstValueCTW::BLACK_MARKET_REFRESH_CAPOS_DIAMOND_COST)) return;
    std::vector<int>& offered = World().BlackMarketCapos;
    std::vector<int> fresh;
    for (const int id : ManagerCalculator::instance().GetListCapos(3))
        if (std::ranges::find(offered, id) == offered.end()) fresh.push_back(id);
    Util::Shuffle(fresh);
    // Too few legendary capos left out: the old offers fill up the rest.
    if (fresh.size() < offered.size()) {
        std::vector<int> old = offered;
        Util::Shuffle(old);
        fresh.insert(fresh.end(), old.begin(), old.end());
    }
    // Cleared only now, since the search for fresh capos and the fallback above both read the old
    // offers. Fresh ones stand first: if 4, 7 and 9 were on offer and only 2 is new, the first row
    // gets 2 and the others draw from the old three.
    offered.clear();
    auto next = fresh.begin();
    for (tagItemInBlackMarket& row : Config::instance().m_BlackMarkets) {
        // The rows are changed in the config and the ids noted in the save, in row order. If the
        // capos run out, the remaining rows keep their ItemId.
        if (row.TypeId != BMIT_LegendaryCapo || next == fresh.end()) continue;
        row.ItemId = *next++;
        offered.push_back(row.ItemId);
    }
}

int ConquerTheWorldController::GetBlitzCoinsOfFight(int continentId, int fightId) const {
    const auto last = Table().m_MaxFightIDMap.find(continentId);
    if (last == Table().m_MaxFightIDMap.end()) return 0;
    // Centred on the base at the continent's middle fight; the two middle fights of an even row pay alike.
    const int steps = static_cast<int>(static_cast<float>(last->second - 2 * fightId + 1) * 0.5f);
    // The steps are negative past the middle, so later fights pay more. On continent 1 with 5
    // fights, fight 1 is 2 steps below and pays 30, fight 3 pays 40 and fight 5 pays 50. With 4
    // fights, halves are cut towards zero, giving 35, 40, 40 and 45.
    return BaseBlitzCoins(continentId) - 5 * steps;
}

}  // namespace ostrel
