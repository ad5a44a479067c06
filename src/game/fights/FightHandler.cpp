/*
 * Runs a fight in real time, from the line-up to the reward, for three kinds of fight. An Init
 * method calls SetUp, which copies the saved squad, places the enemies and totals both sides; the
 * seat methods then change the line-up. BeginFight makes the fighters, Update steps them frame by
 * frame, and FinishFight settles the outcome. A won reward stays owed until it is claimed or, at
 * the latest, until the next fight ends, with paidMulti_ recording how much has been paid.
 * Conquer-the-world fights also carry wounds over through the save.
 */
#include "game/fights/FightHandler.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Random.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Camera.h"
#include "game/capos/ManagerCalculator.h"
#include "game/city/CameraMovement.h"
#include "game/city/RankConfig.h"
#include "game/core/config/Config.h"
#include "game/core/hub/GameHandler.h"
#include "game/core/hub/SceneMain.h"
#include "game/core/state/PersistData.h"
#include "game/fights/CigarFightCalculator.h"
#include "game/fights/CigarFightConfig.h"
#include "game/fights/EnemyCalculator.h"
#include "game/world/ConquerTheWorldConfig.h"
#include "game/world/ConquerTheWorldController.h"

namespace ostrel {

namespace {

// A stall of the game must not play a whole fight in one step.
constexpr float LONGEST_STEP = 0.25f;
// The video claim is offered from this rank on, four times in five.
constexpr std::uint8_t RANK_OFFER_CLAIMX2 = 3;

ConquerTheWorldController& World() { return ConquerTheWorldController::instance(); }

// Runs on the scene driver, which lives as long as the game; a rule tested without a scene waits for the next save.
void AfterSeconds(float seconds, std::function<void()> action) {
    if (SceneMain::Exists()) SceneMain::instance().Delay(seconds, std::move(action));
}

}  // namespace

// --- Set-up

bool FightHandler::InitCigarFight() {
    if (!CigarFightConfig::instance().GetFightConfig(CigarFightConfig::instance().Position())) return false;
    SetUp(FT_CigarFight, 0);
    return true;
}

void FightHandler::InitTakeBusinessWithFight(int businessId) { SetUp(FT_TakeBusiness, businessId); }

bool FightHandler::InitConquerTheWorldFight() {
    // CreateEnemy and CalTotalPowerEnemies use the continent without testing it, so both have to
    // exist before SetUp.
    if (!World().CurContinent() || !World().CurFight()) return false;
    World().bInBattle = true;
    SetUp(FT_ConquerTheWorld, 0);
    return true;
}

void FightHandler::SetUp(EFightType fightType, int param) {
    // The type comes first, since the squad, the enemies and the totals below are chosen by it;
    // the totals in turn need both sides in place.
    m_FightType = fightType;
    bindParam = param;
    ResetMatch();
    CreateCapoId();
    CreateEnemy(bindParam);
    CalTotalPower();
    CalTotalPowerEnemies();
    if (fightType == FT_TakeBusiness && CameraMovement::Exists()) CameraMovement::instance().SaveCameraPos();
    OnHandleUpdateSeatCapo();
    OnCreateFightEvent(m_FightType);
}

void FightHandler::ResetMatch() {
    m_CurSeat = NO_SEAT;
    offsetFinishTimer = 0;
    m_MatchState = PREPARE_MATCH;
}

Lanes<int>& FightHandler::SavedSquad() const {
    GameDataModel& game = SavedGame();
    // A reference into the saved game: writing through it changes the saved squad. Campaign and
    // business fights share one squad.
    return m_FightType == FT_ConquerTheWorld ? game.ConquerTheWorldData.CapoIds : game.CigarFight.CapoIds;
}

void FightHandler::CreateCapoId() {
    CapoIds = SavedSquad();
    SetCurSeatToFirstEmpty();
}

void FightHandler::CreateEnemy(int param) {
    // Cleared first, so that a missing row leaves empty lanes and not the enemies of the fight
    // before.
    tagEnemies = {};
    switch (m_FightType) {
        case FT_CigarFight:
            if (const tagFightConfig* row =
                    CigarFightConfig::instance().GetFightConfig(CigarFightConfig::instance().Position()))
                PlaceEnemies(row->EnemyVec);
            break;
        case FT_TakeBusiness:
            if (const tagBusinessInRankConfig* row = RankConfig::instance().GetBusiness(SavedGame().RankId, param))
                PlaceEnemies(row->EnemyVec);
            break;
        case FT_ConquerTheWorld:
            if (const tagCTWFightConfig* row = World().CurFight()) {
                PlaceEnemies(row->EnemyVec);
                const ContinentModel& continent = *World().CurContinent();
                for (int lane = 0; lane < LANE_COUNT; ++lane) {
                    // An enemy beaten in an earlier try at this fight has ratio 0 and stays out;
                    // EndConquerTheWorldFight stores the ratios.
                    if (!(continent.CurRatioHPEnemy[lane] > 0)) tagEnemies[lane] = nullptr;
                }
            }
            break;
        default: break;
    }
}

void FightHandler::CalTotalPower() {
    TotalFightPower = TotalHP = CurTotalHPCTW = 0;
    const ManagerCalculator& capos = ManagerCalculator::instance();
    for (const int id : CapoIds) {
        if (id <= 0) continue;
        const int power = capos.GetFightPower(id), hp = capos.GetHP(id);
        if (m_FightType != FT_ConquerTheWorld) {
            TotalFightPower += power;
            TotalHP += hp;
        } else if (const ManagerModel* capo = PersistData::instance().GetManager(id)) {
            TotalFightPower += static_cast<int>((1 + capo->CurAddRatioFightPower_CTW) * power);
            TotalHP += static_cast<int>((1 + capo->CurAddRatioHP_CTW) * hp);
            // The products are cut to whole numbers capo by capo. With 1000 hit points, a bonus of
            // 0.5 and a ratio of 0.5, TotalHP gains 1500 and this gains 750.
            CurTotalHPCTW += static_cast<int>(capo->CurRatioHP_ConquerTheWorld * (1 + capo->CurAddRatioHP_CTW) * hp);
        }
    }
    OnHandleUpdatePowerEvent();
}

void FightHandler::CalTotalPowerEnemies() {
    TotalFightPowerEnemies = TotalHPEnemies = CurTotalHPEnemies = 0;
    const EnemyCalculator& enemies = EnemyCalculator::instance();
    for (int lane = 0; lane < LANE_COUNT; ++lane) {
        const tagEnemy* enemy = tagEnemies[lane];
        if (!enemy) continue;
        const int hp = enemies.GetHP(*enemy);
        TotalFightPowerEnemies += enemies.GetFightPower(*enemy);
        TotalHPEnemies += hp;
        if (m_FightType == FT_ConquerTheWorld)
            CurTotalHPEnemies += static_cast<int>(World().CurContinent()->CurRatioHPEnemy[lane] * hp);
    }
    if (m_FightType != FT_ConquerTheWorld) CurTotalHPEnemies = TotalHPEnemies;
    OnHandleUpdatePowerEnemyEvent();
}

// --- Line-up

bool FightHandler::CanAddMoreCapo() const { return std::ranges::find(CapoIds, EMPTY_SEAT) != CapoIds.end(); }

void FightHandler::SetCurSeatToFirstEmpty() {
    const auto empty = std::ranges::find(CapoIds, EMPTY_SEAT);
    m_CurSeat = empty == CapoIds.end() ? NO_SEAT : static_cast<std::uint8_t>(empty - CapoIds.begin());
}

void FightHandler::Seat(int index, int capoId) {
    // CreateCapoId reloads the line-up from the save, so a change made to the working copy alone
    // would be gone at the next set-up.
    CapoIds[index] = capoId;
    SavedSquad()[index] = capoId;
}

void FightHandler::SelectCapo(int ManagerId, bool bSelected) {
    std::uint8_t reported = 0;
    if (bSelected) {
        // The range test comes first because m_CurSeat may be NO_SEAT; with a taken or missing
        // seat the capo is not seated.
        if (m_CurSeat < LANE_COUNT && CapoIds[m_CurSeat] == EMPTY_SEAT) {
            reported = m_CurSeat;
            Seat(m_CurSeat, ManagerId);
        }
        SetCurSeatToFirstEmpty();
    } else if (const auto seat = std::ranges::find(CapoIds, ManagerId); seat != CapoIds.end()) {
        reported = static_cast<std::uint8_t>(seat - CapoIds.begin());
        Seat(reported, EMPTY_SEAT);
        // The freed seat becomes the current one, so the next capo chosen takes it.
        m_CurSeat = reported;
    }
    CalTotalPower();
    OnHandleUpdateSeatCapo();
    OnHandleSelectCapoEvent(ManagerId, bSelected, reported);
}

void FightHandler::CapoFightClick(std::uint8_t index, bool bSelected) {
    if (bSelected || index >= LANE_COUNT || CapoIds[index] == EMPTY_SEAT) return;
    const int removed = CapoIds[index];
    m_CurSeat = index;
    Seat(index, EMPTY_SEAT);
    CalTotalPower();
    OnHandleUpdateSeatCapo();
    OnHandleSelectCapoEvent(removed, false, index);
}

void FightHandler::SeatCapoClick(std::uint8_t index) {
    if (index >= LANE_COUNT) return;
    if (const int removed = CapoIds[index]; removed != EMPTY_SEAT) {
        Seat(index, EMPTY_SEAT);
        CalTotalPower();
        OnHandleSelectCapoEvent(removed, false, index);
    }
    m_CurSeat = index;
    OnHandleUpdateSeatCapo();
}

void FightHandler::UpdateCaposId(const Lanes<int>& newCaposId) {
    for (int seat = 0; seat < LANE_COUNT; ++seat) Seat(seat, newCaposId[seat]);
    // The new squad may have filled the current seat; then the choice moves to the first empty
    // one.
    if (m_CurSeat != NO_SEAT && CapoIds[m_CurSeat] != EMPTY_SEAT) SetCurSeatToFirstEmpty();
    CalTotalPower();
    OnHandleUpdateSeatCapo();
    OnUpdateCaposIdEvent();
}

bool FightHandler::CheckCanFight() const {
    return std::ranges::any_of(CapoIds, [](int id) { return id > 0; });
}

int FightHandler::GetCapoFightPower(int capoId) const {
    const int power = ManagerCalculator::instance().GetFightPower(capoId);
    if (m_FightType != FT_ConquerTheWorld) return power;
    const ManagerModel* capo = PersistData::instance().GetManager(capoId);
    return capo ? static_cast<int>((1 + capo->CurAddRatioFightPower_CTW) * power) : power;
}

// --- Fight

void FightHandler::BeginFight() {
    startTimer = 0;
    ResetFight();
    Seed(Random::Generator().Next());
    if (m_FightType != FT_ConquerTheWorld) {
        CreateFighters();
    } else {
        // CreateFighters serves the other fights. Here the fighters are made one by one because
        // they enter with bonuses and with the hit points left from earlier fights.
        const ManagerCalculator& capos = ManagerCalculator::instance();
        const EnemyCalculator& enemies = EnemyCalculator::instance();
        const ContinentModel& continent = *World().CurContinent();
        for (int lane = 0; lane < LANE_COUNT; ++lane) {
            const int id = CapoIds[lane];
            if (const ManagerModel* capo = id >= 1 ? PersistData::instance().GetManager(id) : nullptr) {
                const float maxHp = (1 + capo->CurAddRatioHP_CTW) * capos.GetHP(id);
                const int power = static_cast<int>(capos.GetFightPower(id) * (1 + capo->CurAddRatioFightPower_CTW));
                Capos[lane].emplace(id, power, maxHp * capo->CurRatioHP_ConquerTheWorld, maxHp,
                                    capo->CurAddRatioCriticalHit_CTW, capo->CurAddRatioDodge_CTW);
            }
            const float ratio = continent.CurRatioHPEnemy[lane];
            if (const tagEnemy* enemy = tagEnemies[lane]; enemy && ratio > 0) {
                const auto hp = static_cast<float>(enemies.GetHP(*enemy));
                Enemies[lane].emplace(enemy->EnemyID, enemies.GetFightPower(*enemy), ratio * hp, hp);
            }
        }
    }
    // Set once the fighters exist, because from here on Update steps them.
    m_MatchState = PLAYING;
    OnHandleBeginFightEvent();
}

void FightHandler::Update() {
    if (m_MatchState != PLAYING) return;
    const float dt = std::min(Time::DeltaTime(), LONGEST_STEP);
    startTimer += dt;
    // startTimer marks whole seconds. What exceeds the second is dropped, and Step below gets 0 on
    // such a frame.
    if (startTimer >= 1) {
        startTimer = 0;
        if (m_FightType == FT_ConquerTheWorld) GenerateSkill();
        OnHandleUpdateWhenFightEvent();
    }
    Step(dt, startTimer);
    // FinishFight ends PLAYING, so the test at the top keeps it from running twice for one fight.
    if (CheckEndFight()) FinishFight();
}

void FightHandler::FinishFight() {
    // A reward that is still owed belongs to the fight before, which is over.
    rewardOwed_.Pay();
    // The rest of the running second: a fight that ends at 0.7 sends its last tick 0.3 seconds
    // later.
    offsetFinishTimer = 1 - startTimer;
    AfterSeconds(offsetFinishTimer, [] { OnHandleUpdateWhenFightEvent(); });
    const bool win = CheckWin();
    m_MatchState = win ? WIN : LOSE;
    // These resets come after the earlier reward is paid above, because PayWonReward reads both
    // fields.
    WonReward = {};
    paidMulti_ = 0;
    if (win) {
        switch (m_FightType) {
            case FT_CigarFight: WinCigarFight(); break;
            case FT_TakeBusiness: {
                const tagBusinessInRankConfig* row = RankConfig::instance().GetBusiness(SavedGame().RankId, bindParam);
                WonReward = {row ? row->RewardId : 0, 0, 0};
                // The business is captured by value, so a later SetUp that changes bindParam does
                // not change what is owed.
                rewardOwed_ = OwedGrant([business = bindParam] { OnHandleEventWinTakeBusinessWithFight(business); });
                break;
            }
            case FT_ConquerTheWorld: {
                const tagCTWFightConfig* row = World().CurFight();
                WonReward = {row ? row->RewardId : 0, row ? row->LevelCigarIncome : 0, World().GetBlitzCoinReward()};
                // Pays the single reward if it was not claimed; PayWonReward adds nothing when a
                // claim has already paid as much.
                rewardOwed_ = OwedGrant([] { FightHandler::instance().PayWonReward(1, false); });
                break;
            }
            default: break;
        }
    }
    OnHandleFinishFightEvent(win, offsetFinishTimer, m_FightType);
    SetClaimx2(win);
    // Comes last, because a win moves on to the next fight, while the cases above still ask
    // World() for the one just fought.
    if (m_FightType == FT_ConquerTheWorld) EndConquerTheWorldFight(win);
}

void FightHandler::WinCigarFight() {
    // Looked up before the increment, which moves the position on to the next fight.
    const tagFightConfig* won = CigarFightConfig::instance().GetFightConfig(CigarFightConfig::instance().Position());
    GameHandler::instance().IncrementCigarFightId();
    WonReward = {won ? won->RewardId : 0, SavedGame().CigarFight.LevelIncome, 0};
    rewardOwed_ = OwedGrant([] { FightHandler::instance().PayWonReward(1, false); });
    // Kept apart from the reward, so that these events go out a second after the last tick,
    // whether or not the reward has been claimed by then.
    passFightOwed_ = OwedGrant([] {
        GameHandler::instance().HandleEvent(ET_Pass_Fight, 0, 1);
        GameHandler::instance().HandleDailyTaskEvent(DTET_Pass_Fight, 0, 1);
    });
    AfterSeconds(offsetFinishTimer + 1, [] { FightHandler::instance().passFightOwed_.Pay(); });
    SavedGame().CigarFight.PreCigarFightCapoIds = CapoIds;
}

void FightHandler::EndConquerTheWorldFight(bool bWin) {
    Squad& squad = SavedGame().ConquerTheWorldData.CapoIds;
    for (int lane = 0; lane < LANE_COUNT; ++lane) {
        const Fighter& fighter = Capos[lane];
        if (!fighter) continue;
        ManagerModel* capo = PersistData::instance().GetManager(fighter->Id);
        // The share of hit points left is saved, and BeginFight starts the capo from it next time.
        // At 0 the capo also loses its seat in the saved squad.
        const float ratio = fighter->MaxHp > 0 ? fighter->CurHp / fighter->MaxHp : 0;
        if (capo) capo->CurRatioHP_ConquerTheWorld = ratio;
        if (ratio == 0) squad[lane] = EMPTY_SEAT;
    }
    if (ContinentModel* continent = World().CurContinent()) {
        for (int lane = 0; lane < LANE_COUNT; ++lane) {
            const Fighter& enemy = Enemies[lane];
            // A win sets the lanes back to full for the next fight's enemies. After a loss an
            // enemy with 300 of 1200 left keeps 0.25, and a lane without an enemy gets 0, which
            // CreateEnemy leaves out.
            continent->CurRatioHPEnemy[lane] = bWin ? 1 : enemy && enemy->MaxHp > 0 ? enemy->CurHp / enemy->MaxHp : 0;
        }
        if (bWin) World().IncrementConquerTheWorldFightId();
    }
    World().EndBattle();
}

void FightHandler::SetClaimx2(bool bWin) {
    bClaimx2 = false;
    fClaimx2Multi = 1;
    if (!bWin || m_FightType != FT_CigarFight || SavedGame().RankId <= RANK_OFFER_CLAIMX2) return;
    const tagRewardConfig* row = Config::instance().FindReward(WonReward.RewardId);
    if (!row || row->RewardItemVec.size() != 1 || row->RewardItemVec.front().ItemID != II_Cigar) return;
    if (Random::Range(0, 5) > 3) return;
    bClaimx2 = true;
    fClaimx2Multi =
        CigarFightCalculator::instance().GetClaimMultiWithAdsRewardInCigarFight(SavedGame().CigarFight.LevelIncome);
}

// --- Rewards and leaving

void FightHandler::PayWonReward(float multi, bool bEffect) {
    // Pays just the difference to what was paid before: after 1, a claim of 3 pays 2 more, and a
    // repeated 3 pays nothing. The total is thus the highest multiple asked for.
    if (!(multi > paidMulti_)) return;
    WonReward.Pay(multi - paidMulti_, bEffect);
    paidMulti_ = multi;
}

void FightHandler::ClaimReward(float multi) {
    // A business win is granted by its event, through FireEventWinTakeBusinessWithFight, and not
    // from here.
    if (m_FightType == FT_TakeBusiness) return;
    PayWonReward(multi, true);
    // With a multiple of 1 or more already paid, this settles the debt without paying again.
    rewardOwed_.Pay();
}

void FightHandler::FireEventWinTakeBusinessWithFight() { rewardOwed_.Pay(); }

void FightHandler::HomeButtonClick() {
    // InitConquerTheWorldFight marks the battle as begun at set-up, so leaving from the line-up
    // has to end it too.
    if (m_FightType == FT_ConquerTheWorld) World().EndBattle();
    bCheckRaycastHitCapo = true;
    OnHandleWhenPlayerLeave(m_FightType);
}

}  // namespace ostrel
