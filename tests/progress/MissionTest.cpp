#include "engine/ui/Image.h"
#include "game/core/framework/BackSystem.h"
#include "game/core/hub/GameHandler.h"
#include "game/fights/CigarFightConfig.h"
#include "game/progress/MissionConfig.h"
#include "game/progress/MissionManager.h"
#include "game/progress/TutorialController.h"
#include "game/progress/ui/Navigation.h"
#include "support/LoadedGame.h"

namespace ostrel {
namespace {

using testing::ElementsAre;

class Missions : public LoadedGame {
protected:
    struct Row {
        EventTargetType Kind;
        double Goal = 1;
        int Bind = 0;
    };

    void SetUp() override { TutorialController::instance().CheatHideTutorial(true); }
    static MissionManager& Manager() { return MissionManager::instance(); }
    static void Raise(EventTargetType kind, double amount, int bind = 0) {
        GameHandler::instance().HandleEvent(kind, bind, amount);
    }

    // Makes these the missions of rank 1, numbered from 1.
    static void Use(std::uint8_t slots, const std::vector<Row>& rows) {
        MissionConfig& config = MissionConfig::instance();
        std::vector<Mission>& missions = config.m_Ranks[1] = {};
        for (const Row& row : rows) {
            const int id = static_cast<int>(missions.size()) + 1;
            missions.push_back({id, 0, "icon_cash", static_cast<std::uint8_t>(row.Kind), row.Bind, row.Goal});
        }
        config.m_MapMaxJoinMissionSum[1] = slots;
        config.m_MapMaxMissionID[1] = static_cast<int>(rows.size());
        Manager().Prestige(1);
    }
    static std::vector<int> ActiveIds() {
        std::vector<int> ids;
        for (const auto& mission : Manager().GetActiveMission()) {
            EXPECT_EQ(mission->index, std::ssize(ids));
            EXPECT_EQ(mission->maxIndex, std::ssize(Manager().GetActiveMission()));
            ids.push_back(mission->Id());
        }
        return ids;
    }
    static double Value(int id) { return Manager().GetMission(id)->missionData->Value; }
};

TEST_F(Missions, EachKindCountsItsOwnEventsAndLeadsToItsPlace) {
    using enum Destination;
    struct Case {
        EventTargetType Kind;
        bool Bound;
        Destination Place;
    };
    const Case cases[] = {
        {ET_Collect_Cash, false, None}, {ET_Collect_Cigar, false, FightTab}, {ET_Spend_Cigar, false, CapoTab},
        {ET_Upgrade_Busi, true, Business}, {ET_Total_Level_Busi, false, None}, {ET_Pass_Fight, false, FightTab},
        {ET_Open_Safe, false, SafeShop}, {ET_Use_Instant_Fight, false, FightTab}, {ET_Take_Business, true, Business},
        {ET_Automatic_Business, true, Business}, {ET_Upgrade_Capo, true, CapoTab}, {ET_Exchange_Capo, true, CapoTab},
        {ET_Own_Capo, true, CapoTab}, {ET_Evolve_Capo, true, CapoTab}, {ET_Collect_Cigar_Fight_Reward, false, FightTab},
        {ET_Open_FreeSafe, false, SafeShop}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Kind);
        Use(1, {{c.Kind, 3, 2}});
        for (const Case& other : cases) {
            if (other.Kind != c.Kind) Raise(other.Kind, 1, 2);
        }
        Raise(c.Kind, 1, 7);
        EXPECT_EQ(Value(1), c.Bound ? 0 : 1);
        Raise(c.Kind, 10, 2);
        EXPECT_EQ(Value(1), 3);
        const MissionBase& mission = *Manager().GetMission(1);
        EXPECT_TRUE(mission.IsFinished());
        EXPECT_EQ(mission.GetDestination(), c.Place);
        EXPECT_THAT(mission.CreateTitle() + mission.CreateContent(), testing::Not(testing::ContainsRegex("[{_<]")));
    }
}

TEST_F(Missions, AJoiningMissionCountsWhatIsAlreadyAchieved) {
    BusinessModel& business = SavedGame().Businesses.at(0);
    const int id = business.BusinessId;
    business.BusinessLevel = 7;
    business.ManagerId = 4;
    business.AutoReqManagerLevel = PersistData::instance().GetManager(4)->Level = 9;
    for (const auto& [row, expected] : {std::pair{Row{ET_Upgrade_Busi, 50, id}, 7}, {{ET_Total_Level_Busi, 50}, 7},
             {{ET_Take_Business, 1, id}, 1}, {{ET_Take_Business, 1, 999}, 0}, {{ET_Automatic_Business, 1, id}, 1},
             {{ET_Own_Capo, 5, 9}, 1}, {{ET_Own_Capo, 5, 10}, 0}}) {
        Use(1, {{ET_Open_Safe, 0}, row});
        Manager().ClaimMissionReward(1);
        EXPECT_EQ(Value(2), expected) << row.Kind;
    }
}

TEST_F(Missions, ClaimsRefillThenCloseTheSlotsAndOpenTheNextStreet) {
    Use(3, {{ET_Pass_Fight}, {ET_Open_Safe}, {ET_Pass_Fight}, {ET_Pass_Fight}});
    Manager().ClaimMissionReward(2);
    EXPECT_THAT(ActiveIds(), ElementsAre(1, 2, 3));
    Raise(ET_Open_Safe, 1);
    Manager().ClaimMissionReward(2);
    EXPECT_THAT(ActiveIds(), ElementsAre(1, 4, 3));
    Raise(ET_Pass_Fight, 1);
    Manager().ClaimMissionReward(1);
    EXPECT_THAT(ActiveIds(), ElementsAre(4, 3));
    Manager().ClaimMissionReward(3);
    EXPECT_FALSE(Manager().bNewStreet);
    Manager().ClaimMissionReward(4);
    EXPECT_TRUE(Manager().bNewStreet);
}

TEST_F(Missions, LoadingDropsUnknownAndRepeatedMissionsAndRefillsTheirSlots) {
    Use(3, {{ET_Open_Safe, 5}, {ET_Open_Safe, 5}, {ET_Open_Safe, 5}, {ET_Open_Safe, 5}});
    Raise(ET_Open_Safe, 2);
    SavedGame().Missions.front().MissionId = 99;
    SavedGame().Missions.back().MissionId = 2;
    SavedGame().ListMissionIdRemains = {99, 2, 77, 3, 4};
    Manager().LoadMission(true);
    EXPECT_THAT(ActiveIds(), ElementsAre(3, 2, 4));
    EXPECT_THAT(SavedGame().ListMissionIdRemains, ElementsAre(2, 3, 4));
    EXPECT_EQ(Value(2), 2);

    MissionConfig::instance().Find(1, 2)->EventID = ET_Pass_Fight;
    Manager().LoadMission(true);
    EXPECT_EQ(Value(2), 0);
}

TEST_F(Missions, TheEndOfTheCampaignFinishesFightMissions) {
    Use(1, {{ET_Pass_Fight, 3}, {ET_Pass_Fight, 3}});
    SavedGame().CigarFight.StateId = CigarFightConfig::instance().m_CigarFightConfig.m_MaxState + 1;
    Raise(ET_Pass_Fight, 1);
    Manager().ClaimMissionReward(1);
    Manager().ClaimMissionReward(2);
    EXPECT_TRUE(Manager().bNewStreet);
}

TEST_F(Missions, EveryWayOutOfTheDetailBoardRemovesItsOwnBackActionOnly) {
    Component& below = Scene::instance().Root().CreateChild("Below").Add<Component>();
    BackSystem::Instance().AddAction(below, [] {});
    const auto before = BackSystem::Instance().Owners();
    for (const bool tutorial : {false, true}) {
        for (const std::string way : {"DoButton", "ClaimButton", "CloseButton", ""}) {
            SCOPED_TRACE(way);
            Use(1, {{ET_Take_Business, way == "ClaimButton" ? 0. : 1., 2}, {ET_Open_Safe}});
            Manager().ShowDetailMission(1, tutorial);
            Run(0.5f);
            way.empty() ? Back() : Tap("MissionDetail/" + way);
            EXPECT_FALSE(Find("MissionDetail").IsActive());
            EXPECT_EQ(BackSystem::Instance().Owners(), before);
        }
    }
}

TEST_F(Missions, AGoalOfZeroShowsAFullBar) {
    Use(1, {{ET_Open_Safe, 0}});
    Manager().ShowDetailMission(1, false);
    EXPECT_EQ(Find("MissionDetail/Fill").Get<Image>().FillAmount(), 1);
}

TEST_F(Missions, NoticesComeOnlyWhileTheBarIsOutOfViewAndFourAtMost) {
    Use(6, {{ET_Pass_Fight}, {ET_Open_Safe}, {ET_Open_Safe}, {ET_Open_Safe}, {ET_Open_Safe}, {ET_Open_Safe}});
    const Node& notices = Find("MissionNotices");
    Raise(ET_Pass_Fight, 1);
    EXPECT_EQ(notices.ChildCount(), 0);
    NavigateTo(Destination::CapoTab);
    Raise(ET_Open_Safe, 1);
    EXPECT_EQ(notices.ChildCount(), 4);
    Run(4);
    EXPECT_EQ(notices.ChildCount(), 0);
}

}  // namespace
}  // namespace ostrel
