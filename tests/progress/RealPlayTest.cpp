#include <gmock/gmock.h>

#include <functional>

#include "engine/scene/Scene.h"
#include "game/capos/CardExchange.h"
#include "game/capos/ManagerCalculator.h"
#include "game/capos/ManagerConfig.h"
#include "game/capos/ManagerHandler.h"
#include "game/city/BusinessCalculator.h"
#include "game/city/BusinessHandler.h"
#include "game/city/ui/CashRewardOfflineUI.h"
#include "game/core/config/Config.h"
#include "game/core/config/ConstValue.h"
#include "game/core/hub/GameHandler.h"
#include "game/core/state/PersistData.h"
#include "game/fights/AutoFightHandler.h"
#include "game/fights/CigarFightCalculator.h"
#include "game/fights/CigarFightIncomeHandler.h"
#include "game/fights/InstantFightController.h"
#include "game/progress/DailyTaskManager.h"
#include "game/progress/ExclusiveContractConfig.h"
#include "game/progress/MissionConfig.h"
#include "game/progress/MissionManager.h"
#include "game/progress/ui/LoginCalendarUI.h"
#include "game/safes/SafeController.h"
#include "game/shop/IAPManager.h"
#include "game/shop/RewardedVideoManager.h"
#include "game/shop/VideoBoostController.h"
#include "support/WholeGame.h"

namespace ostrel {
namespace {

// The whole game on its shipped tables and prefabs, loaded as a new player's: what the player does reaches the
// missions and the tasks through the rules that do it, never by raising their events by hand.
class RealPlay : public testing::Test, protected WholeGame {
protected:
    RealPlay() { Begin(); }
    ~RealPlay() override {
        for (const std::string& fault : platform.ContentFaults) ADD_FAILURE() << fault;
    }
    void Begin() {
        Start();
        ASSERT_TRUE(Load());
        Play(10);
    }
    // Quits, which saves, and starts again that much later.
    void Restart(double secondsAway) {
        Quit();
        platform.Time.Advance(secondsAway);
        Begin();
    }
    void Play(double seconds) { Frames(static_cast<int>(std::lround(seconds * 10))); }

    static GameDataModel& Game() { return PersistData::instance().GameData; }
    static GameHandler& Hub() { return GameHandler::instance(); }
    // The street's first business, which the new player does not own yet.
    static BusinessHandler& Business() { return *Scene::instance().Root().GetAll<BusinessHandler>().front(); }
    static BusinessHandler& Bought() {
        BusinessHandler& business = Business();
        if (!business.IsOwned()) {
            Hub().AddCash(business.BusinessInfo->BuyCost * 10);
            business.BuyWithCash();
        }
        return business;
    }
    // A capo of the table, unlocked with that many cards; its saved record.
    static ManagerModel& Capo(std::size_t which = 0, int cards = 1) {
        const int id = ManagerConfig::instance().m_Managers.at(which).ManagerId;
        SafeController::instance().OpenRewardCapo(id, cards);
        return Game().Managers[id];
    }
    static void LevelUp(ManagerModel& capo) {
        Hub().AddCigar(1e6);
        ManagerHandler{&capo}.Upgrade();
    }
    // Three capos, ten levels up, line up for the campaign's next fight.
    static void WinningSquad() {
        Game().CigarFight.CapoIds = {Capo(0).ManagerId, Capo(1).ManagerId, Capo(2).ManagerId, -1, -1};
        for (int level = 0; level < 10; ++level)
            for (std::size_t i = 0; i < 3; ++i) LevelUp(Capo(i, 0));
    }
    // A capo with a star still to gain.
    static ManagerModel& Evolvable() {
        ManagerModel& capo = Capo();
        capo.MaxStar = std::max<std::uint8_t>(capo.MaxStar, capo.Star + 1);
        return capo;
    }
};

// One mission of the kind, far from its goal, as the only one of the current rank.
void StartMission(EventTargetType kind, int bind) {
    MissionConfig& config = MissionConfig::instance();
    const std::uint8_t rank = PersistData::instance().GameData.RankId;
    config.m_Ranks[rank] = {{1, 1, "icon_cash", static_cast<std::uint8_t>(kind), bind, 1000}};
    config.m_MapMaxJoinMissionSum[rank] = 1;
    config.m_MapMinMissionID[rank] = 1;
    config.m_MapMaxMissionID[rank] = 1;
    MissionManager::instance().Prestige(rank);
}
double Progress() { return MissionManager::instance().GetMission(1)->missionData->Value; }

TEST_F(RealPlay, EveryMissionKindIsAdvancedByWhatThePlayerDoes) {
    struct Case {
        EventTargetType Kind;
        std::function<int()> Prepare;  // Sets the scene, and gives the mission's bind parameter.
        std::function<void()> Act;
    };
    const auto none = [] { return 0; };
    const auto businessId = [] { return Business().BusinessInfo->BusinessId; };
    const auto boughtId = [] { return Bought().BusinessInfo->BusinessId; };
    ManagerModel* capo = nullptr;
    const auto aCapo = [&] {
        capo = &Capo();
        return 0;
    };
    const Case cases[] = {
        {ET_Collect_Cash,
         [&] {
             Bought();
             Play(30);
             return 0;
         },
         [] { Bought().CollectProfit(); }},
        {ET_Collect_Cigar,
         [] {
             Game().CigarFight.TotalIncome = 500;
             return 0;
         },
         [] { CigarFightIncomeHandler::instance().Claim(); }},
        {ET_Spend_Cigar, aCapo, [&] { LevelUp(*capo); }},
        {ET_Upgrade_Busi, boughtId, [] { Bought().Upgrade(3); }},
        {ET_Total_Level_Busi, boughtId, [] { Bought().Upgrade(3); }},
        {ET_Pass_Fight,
         [] {
             WinningSquad();
             return 0;
         },
         [] { ASSERT_TRUE(AutoFightHandler::instance().AutoFight()); }},
        {ET_Open_Safe,
         [] {
             Hub().AddKey(II_Key_Golden, 1);
             return 0;
         },
         [] {
             ASSERT_TRUE(SafeController::instance().BuySafeWithKey(ConstValue::SAFE_GOLDEN, 1));
             SafeController::instance().OpenSafeInShop(ConstValue::SAFE_GOLDEN, 1);
         }},
        {ET_Use_Instant_Fight,
         [] {
             InstantFightController::instance().bFree = true;
             return 0;
         },
         [] { ASSERT_TRUE(InstantFightController::instance().Buy()); }},
        {ET_Take_Business, businessId,
         [] {
             Hub().AddCash(Business().BusinessInfo->BuyCost);
             Business().BuyWithCash();
         }},
        {ET_Automatic_Business,
         [&] {
             capo = &Capo();
             capo->Level = Bought().BusinessInfo->AutoReqManagerLevel;
             return Bought().BusinessInfo->BusinessId;
         },
         [&] { Bought().AssignManager(capo->ManagerId); }},
        {ET_Upgrade_Capo, aCapo, [&] { LevelUp(*capo); }},
        {ET_Exchange_Capo,
         [] {
             Capo(0, 60);
             Capo(1, 60);
             return 0;
         },
         [] {
             ExchangePicks picks(PersistData::instance().GameData.Managers);
             picks.ChooseTarget(ExchangePicks::TARGET_EPIC);
             picks.AutoSelect();
             ASSERT_NE(CardExchange::instance().Exchange(picks), 0);
         }},
        {ET_Own_Capo,
         [&] {
             capo = &Capo();
             return capo->Level + 1;
         },
         [&] { LevelUp(*capo); }},
        {ET_Evolve_Capo,
         [&] {
             capo = &Evolvable();
             return 0;
         },
         [&] { ManagerHandler{capo}.UpgradeStar(); }},
        {ET_Collect_Cigar_Fight_Reward, none, [] { CigarFightIncomeHandler::instance().Claim(); }},
        {ET_Open_FreeSafe, none, [] { SafeController::instance().OpenSafeInShop(ConstValue::SAFE_FREE, 1); }},
    };
    ASSERT_EQ(std::size(cases), ET_Max - 1u);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.Kind);
        StartMission(c.Kind, c.Prepare());
        EXPECT_EQ(Progress(), 0);
        c.Act();
        EXPECT_GT(Progress(), 0);
    }
}

// Kinds 1 to 3 left without a goal by the table work one out once, on the rank of that moment, and every mission of
// that row takes it from then on. A cash mission's parameter packs slot 2 and a capo of rarity 3, star 4, level 25:
// on rank 5 that is the cash a level-180 business in slot 2 earns with that capo in 170 seconds.
TEST_F(RealPlay, MissionsWithoutAGoalWorkItOutOnceFromTheRankAndTheirParameter) {
    Game().RankId = 5;
    const BusinessCalculator& business = BusinessCalculator::instance();
    const double cash =
        business.GetProfitMultiplier(180) *
        (Hub().GetRankIncomeMultiplier() * 170 * ManagerCalculator::instance().GetIncomeMultiplier(25, 4, 3) * 180) *
        business.BaseProfit(2) / business.TimerInSeconds(2);
    const double cigars = CigarFightCalculator::instance().GetCigarReward(45, 12);
    const struct {
        EventTargetType Kind;
        int Bind;
        double Expected;
    } cases[] = {{ET_Collect_Cash, 2'304'025, cash}, {ET_Collect_Cigar, 12, cigars}, {ET_Spend_Cigar, 12, cigars}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.Kind);
        Game().RankId = 5;
        StartMission(c.Kind, c.Bind);
        MissionConfig::instance().m_Ranks[5].front().FinishValue = 0;
        MissionManager::instance().Prestige(5);
        EXPECT_GT(c.Expected, 0);
        EXPECT_DOUBLE_EQ(MissionManager::instance().GetMission(1)->missionData->FinishValue, c.Expected);
        EXPECT_DOUBLE_EQ(MissionConfig::instance().m_Ranks[5].front().FinishValue, c.Expected);

        // On another rank, a mission of that row takes the goal as it stands.
        Game().RankId = 6;
        MissionManager::instance().Prestige(5);
        EXPECT_DOUBLE_EQ(MissionManager::instance().GetMission(1)->missionData->FinishValue, c.Expected);
    }
}

// Today's task of that kind; the shipped day holds one of each.
DailyTaskBase& Task(DailyTaskEventTargetType kind) {
    for (const auto& task : DailyTaskManager::instance().GetTaskMap()) {
        if (task->taskConfig->EventID == kind) return *task;
    }
    throw std::runtime_error("no task of kind " + std::to_string(kind));
}

TEST_F(RealPlay, EveryTaskKindIsAdvancedByWhatThePlayerDoes) {
    struct Case {
        DailyTaskEventTargetType Kind;
        std::function<void()> Prepare, Act;
    };
    ManagerModel* capo = nullptr;
    const auto aCapo = [&] { capo = &Capo(); };
    const Case cases[] = {
        {DTET_Checkin, [] {}, [this] { Restart(86'400); }},
        {DTET_Pass_Fight, WinningSquad, [] { ASSERT_TRUE(AutoFightHandler::instance().AutoFight()); }},
        {DTET_Upgrade_Capo, aCapo, [&] { LevelUp(*capo); }},
        {DTET_WatchVideos, [this] { platform.Videos.Ready = true; },
         [this] {
             RewardedVideoManager::instance().ShowVideoAds(VideoBoostController::WatchVideoDone());
             platform.Videos.Watch();
             Play(1);
         }},
        {DTET_Open_Free_Safe, [] {}, [] { SafeController::instance().OpenSafeInShop(ConstValue::SAFE_FREE, 1); }},
        {DTET_Evolve_Capo, [&] { capo = &Evolvable(); }, [&] { ManagerHandler{capo}.UpgradeStar(); }},
        {DTET_Use_Instant_Fight, [] { InstantFightController::instance().bFree = true; },
         [] { ASSERT_TRUE(InstantFightController::instance().Buy()); }},
        {DTET_Make_In_App_Purchase, [] {},
         [this] {
             IAPManager::instance().BuyDiamond(0, [](const PurchaseCallback&) {});
             Play(0.5);
             platform.Shop.Complete("transaction-1");
             Play(1);
         }},
        // The last of the others, done by play, finishes the day.
        {DTET_Complete_All_Task,
         [] {
             InstantFightController::instance().bFree = true;
             for (const auto& task : DailyTaskManager::instance().GetTaskMap()) {
                 const int kind = task->taskConfig->EventID;
                 if (kind != DTET_Use_Instant_Fight && kind != DTET_Complete_All_Task)
                     task->taskData->Value = task->taskConfig->FinishValue;
             }
             Task(DTET_Use_Instant_Fight).taskData->Value = 0;
         },
         [] { ASSERT_TRUE(InstantFightController::instance().Buy()); }},
    };
    ASSERT_EQ(std::size(cases), DTET_Complete_All_Task + 0u);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.Kind);
        DailyTaskManager::instance().RefreshDailyTask(1);
        DailyTaskManager::instance().LoadTask();
        c.Prepare();
        EXPECT_EQ(Task(c.Kind).taskData->Value, 0);
        c.Act();
        EXPECT_GT(Task(c.Kind).taskData->Value, 0);
    }
}

// A start shows one board at a time: the welcome-back board when the buildings earned while away, the day's calendar
// on a new day once the office is open, and on a start that brings both, the calendar once the other has closed.
TEST_F(RealPlay, TheBoardsOfAStartOpenOneAtATime) {
    Game().RankId = Config::instance().m_SystemConfig.RankActiveOffice;
    const struct {
        const char* Start;
        double SecondsAway;
        bool Capo;  // Without one no time away counts.
        bool Offline, Calendar, CalendarAfter;
    } cases[] = {
        {"a new day, nothing earned", 24 * 3600, false, false, true, true},
        {"the same day, a cycle earned", 60, true, true, false, false},
        {"a new day, a cycle earned", 24 * 3600, true, true, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Start);
        if (c.Capo) Capo();
        // A cycle under way when the game closes.
        Bought().CollectProfit();
        Play(0.2);
        Restart(c.SecondsAway);
        EXPECT_EQ(CashRewardOfflineUI::instance().IsShown(), c.Offline);
        EXPECT_EQ(LoginCalendarUI::instance().IsShown(), c.Calendar);
        CashRewardOfflineUI::instance().Hide();
        Play(1);
        EXPECT_EQ(LoginCalendarUI::instance().IsShown(), c.CalendarAfter);
        LoginCalendarUI::instance().Hide();
        Play(1);
    }
}
}  // namespace
}  // namespace ostrel
