/*
 * Checks the mission rules without any screen: reading the table, counting events, claiming,
 * filling slots, and repairing a save on load. Events go in through the hub, the manager passes
 * them to the active missions, and progress lands in records that belong to the saved game. A
 * claim pays the reward, takes the id off the remaining list and gives the slot to the next
 * mission that may join. When no mission remains and a further rank exists, the new-street flag
 * goes up. Tests use either the table's own ranks or a rank 1 rewritten row by row, and they set
 * the saved rank before they start it in the manager.
 */
#include "engine/runtime/Application.h"
#include "game/city/RankConfig.h"
#include "game/core/config/ConstKeyPrefs.h"
#include "game/core/config/Table.h"
#include "game/fights/CigarFightConfig.h"
#include "game/progress/MissionManager.h"
#include "game/progress/TutorialController.h"
#include "platform/Preferences.h"
#include "progress/ProgressGame.h"

namespace ostrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Missions : public ProgressGame {
protected:
    Missions() {
        // Reads the table's ranks: rank 1 with four missions in two slots, rank 2 with one slot,
        // and rank 3 with no missions.
        MissionConfig::instance().Init();
        RankConfig::instance().m_MaxRank = 3;
        // One stage of two fights, the first of them next.
        tagCigarFightMap& campaign = CigarFightConfig::instance().m_CigarFightConfig;
        // Assigning an empty entry is what makes the fight exist. With two fights in the only
        // stage, winning fight 2 ends the campaign.
        campaign.m_CigarFightMap[1][1] = {};
        campaign.m_CigarFightMap[1][2] = {};
        campaign.m_MaxFightIDMap[1] = 2;
        campaign.m_MaxState = 1;
        SavedGame().CigarFight.StateId = 1;
        SavedGame().CigarFight.FightId = 1;
    }

    static MissionManager& Manager() { return MissionManager::instance(); }
    // Goes through the hub, as play does, and so also covers the way from the hub to the manager.
    static void Raise(EventTargetType kind, int bind, double amount) { Hub().HandleEvent(kind, bind, amount); }

    // Replaces rank 1 with these rows, numbered from 1, and starts it.
    struct Row {
        EventTargetType Kind;
        int Bind = 0;
        double Goal = 3;
    };
    // Ids and reward ids both count from 1 in row order. At most that many missions as there are
    // slots are active at once; the rest wait for a claim. Starting the rank again also discards
    // earlier progress, so loops can call this for each case.
    static void StartRank(std::uint8_t slots, const std::vector<Row>& rows) {
        MissionConfig& config = MissionConfig::instance();
        std::vector<Mission>& missions = config.m_Ranks[1] = {};
        for (const Row& row : rows) {
            const int id = static_cast<int>(missions.size()) + 1;
            missions.push_back({id, id, "icon_cash", static_cast<std::uint8_t>(row.Kind), row.Bind, row.Goal});
        }
        config.m_MapMaxJoinMissionSum[1] = slots;
        // The window has to span every row, since a mission whose id lies outside it never gets a
        // slot.
        config.m_MapMinMissionID[1] = 1;
        config.m_MapMaxMissionID[1] = static_cast<int>(rows.size());
        SavedGame().RankId = 1;
        Manager().Prestige(1);
    }
    // In slot order, each checked against its place.
    static std::vector<int> ActiveIds() {
        // The ids gathered so far give the index expected of the next mission, so each call also
        // proves that the slots are numbered from 0 without gaps.
        std::vector<int> ids;
        const auto& active = Manager().GetActiveMission();
        for (const auto& mission : active) {
            EXPECT_EQ(mission->index, std::ssize(ids)) << "mission " << mission->Id();
            EXPECT_EQ(mission->maxIndex, std::ssize(active)) << "mission " << mission->Id();
            ids.push_back(mission->Id());
        }
        return ids;
    }
    // Follows the mission's pointers without a check, so it may be asked only about a mission that
    // is active.
    static double Value(int id) { return Manager().GetMission(id)->missionData->Value; }
    // Reads the records in the save rather than the manager's missions, which lets a test compare
    // the two.
    static std::vector<int> SavedIds() {
        std::vector<int> ids;
        for (const MissionModel& record : SavedGame().Missions) ids.push_back(record.MissionId);
        return ids;
    }
};

TEST_F(Missions, TheTableIsReadInOrderWithItsLimits) {
    const MissionConfig& config = MissionConfig::instance();
    // Stops the test if the rows are missing, because the next line indexes into them.
    ASSERT_EQ(config.m_Ranks.at(1).size(), 4u);
    const Mission& third = config.m_Ranks.at(1)[2];
    EXPECT_EQ(third.MissionID, 3);
    EXPECT_EQ(third.RewardID, 3);
    EXPECT_EQ(third.MissionIcon, "icon_capo");
    EXPECT_EQ(third.EventID, ET_Exchange_Capo);
    EXPECT_EQ(third.FinishValue, 2.5);
    EXPECT_EQ(config.m_MapMaxJoinMissionSum.at(2), 1);
    EXPECT_EQ(config.m_MapMaxMissionID.at(2), 2);
    EXPECT_EQ(config.m_MapMinCapoLevel.at(2), 5);
    EXPECT_EQ(config.m_MapMaxCapoLevel.at(3), 30);
    // A rank without missions still has its entry: at() would throw if the key were absent.
    EXPECT_THAT(config.m_Ranks.at(3), IsEmpty());

    // The first text gives rank 1 twice; the second leaves out MaxCapoLevel. Either must be
    // refused as a whole.
    for (const std::string broken : {R"(<M><Rank ID="1" MaxJoinMissionSum="1" MinMissionID="1" MaxMissionID="1"
                                        MinCapoLevel="1" MaxCapoLevel="1"/><Rank ID="1" MaxJoinMissionSum="1"
                                        MinMissionID="1" MaxMissionID="1" MinCapoLevel="1" MaxCapoLevel="1"/></M>)",
                                     R"(<M><Rank ID="1" MaxJoinMissionSum="1" MinMissionID="1" MaxMissionID="1"
                                        MinCapoLevel="1"/></M>)"}) {
        platform.Disk.SetResource("XmlConfigs/MissionConfig.xml", broken);
        // The constructor has already filled this object. Starting from an empty one, the repeated
        // rank can come only from the text under test.
        MissionConfig::instance() = {};
        EXPECT_THROW(MissionConfig::instance().Init(), TableError) << broken;
    }
}

// Each kind takes its own event, from whatever in play raises it, and only with its own parameter where it has one.
TEST_F(Missions, EachKindCountsOnlyItsOwnEventsAndLeadsToItsPlace) {
    using enum Destination;
    struct Case {
        EventTargetType Kind;
        int Bind;  // Of the row, and of the events that count; -1 where every event counts.
        Destination Place;
    };
    // A Bind of 0 is still a parameter: the kind must then ignore an event that carries 7. Only -1
    // skips that check.
    const Case cases[] = {
        {ET_Collect_Cash, -1, None},
        {ET_Collect_Cigar, -1, FightTab},
        {ET_Spend_Cigar, -1, CapoTab},
        {ET_Upgrade_Busi, 2, Business},
        {ET_Total_Level_Busi, -1, None},
        {ET_Pass_Fight, -1, FightTab},
        {ET_Open_Safe, -1, SafeShop},
        {ET_Use_Instant_Fight, -1, FightTab},
        {ET_Take_Business, 2, Business},
        {ET_Automatic_Business, 2, Business},
        {ET_Upgrade_Capo, 0, CapoTab},
        {ET_Exchange_Capo, 0, CapoTab},
        {ET_Own_Capo, 2, CapoTab},
        {ET_Evolve_Capo, 0, CapoTab},
        {ET_Collect_Cigar_Fight_Reward, -1, FightTab},
        {ET_Open_FreeSafe, -1, SafeShop},
    };
    // What play does to raise one event of a kind.
    const auto play = [](EventTargetType kind, int bind, double amount) {
        // Cash and cigars are counted from changes of the balance, and spending is a negative
        // change. The other kinds have no such source here and are raised directly.
        if (kind == ET_Collect_Cash) return Hub().AddCash(amount);
        if (kind == ET_Collect_Cigar) return Hub().AddCigar(amount);
        if (kind == ET_Spend_Cigar) return Hub().AddCigar(-amount);
        Raise(kind, bind, amount);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.Kind);
        StartRank(1, {{c.Kind, std::max(c.Bind, 0)}});
        // The other kinds are played with this row's own parameter, so nothing but the kind can
        // keep them from counting.
        for (const Case& other : cases) {
            if (other.Kind != c.Kind) play(other.Kind, std::max(c.Bind, 0), 1);
        }
        Hub().AddCash(-5);  // Spending cash counts for nothing.
        EXPECT_EQ(Value(1), 0);
        // A row bound to 2 gets an event for 9 here, and an amount of 0 for its own parameter on
        // the next line. Neither may move it.
        if (c.Bind >= 0) play(c.Kind, c.Bind + 7, 1);
        play(c.Kind, std::max(c.Bind, 0), 0);
        EXPECT_EQ(Value(1), 0);

        play(c.Kind, std::max(c.Bind, 0), 1);
        EXPECT_EQ(Value(1), 1);
        EXPECT_FALSE(Manager().GetMission(1)->IsFinished());
        // The goal is 3, so 1 + 10 is cut to 3 and progress is exactly 1 rather than more.
        play(c.Kind, std::max(c.Bind, 0), 10);
        EXPECT_EQ(Value(1), 3);
        const MissionBase& mission = *Manager().GetMission(1);
        EXPECT_TRUE(mission.IsFinished());
        EXPECT_EQ(mission.Progress(), 1);
        EXPECT_EQ(mission.GetDestination(), c.Place);
        EXPECT_EQ(mission.HasNavigationMission(), c.Place != None);
    }
}

TEST_F(Missions, TheStepThatFinishesAMissionRaisesItsFinishOnceAndBeforeItsChange) {
    StartRank(2, {{ET_Open_Safe}, {ET_Pass_Fight}});
    std::vector<std::string> heard;
    // Both handlers write to one list, which is what makes the order between the two events
    // visible.
    Subscription changes = MissionBase::OnHandleOnceMissionChangeEvent.Subscribe(
        [&](int id) { heard.push_back("change " + std::to_string(id)); });
    Subscription finishes = MissionBase::OnHandleOnceMissionFinishEvent.Subscribe(
        [&](int id) { heard.push_back("finish " + std::to_string(id)); });
    // Towards a goal of 3 this step gives 2, a change alone. The next one reaches the goal and is
    // cut to 3: finish, then change. The third finds the mission finished, and the last adds 0 to
    // the other mission, so both stay silent.
    Raise(ET_Open_Safe, 0, 2);
    Raise(ET_Open_Safe, 0, 5);
    Raise(ET_Open_Safe, 0, 1);
    Raise(ET_Pass_Fight, 0, 0);
    EXPECT_THAT(heard, ElementsAre("change 1", "finish 1", "change 1"));
    EXPECT_EQ(Value(1), 3);
}

TEST_F(Missions, AClaimPaysOnceAndTheNextMissionTakesTheSlot) {
    SavedGame().RankId = 1;
    // This fills only the saved records and the remaining ids; LoadMission then makes the active
    // missions from them.
    Manager().CreateMissionFromFileConfig(1);
    EXPECT_THAT(SavedIds(), ElementsAre(1, 2));
    // The remaining list holds the active missions too. An id leaves it when it is claimed, not
    // when it starts.
    EXPECT_THAT(SavedGame().ListMissionIdRemains, ElementsAre(1, 2, 3, 4));
    Manager().LoadMission(true);
    EXPECT_THAT(ActiveIds(), ElementsAre(1, 2));
    EXPECT_EQ(Manager().TotalCount(), 4);

    Manager().ClaimMissionReward(1);  // Not finished yet.
    Manager().ClaimMissionReward(9);  // Not active.
    EXPECT_EQ(Diamonds(), 0);

    Raise(ET_Open_Safe, 0, 2);
    Manager().ClaimMissionReward(1);
    // The second call finds mission 1 no longer active, so it pays nothing, just like the call for
    // id 9.
    Manager().ClaimMissionReward(1);
    EXPECT_EQ(Diamonds(), 1);
    EXPECT_THAT(ActiveIds(), ElementsAre(3, 2));
    EXPECT_TRUE(Manager().GetMission(3)->bNewMission);
    EXPECT_FALSE(Manager().GetMission(2)->bNewMission);
    EXPECT_THAT(SavedIds(), ElementsAre(3, 2));
    EXPECT_THAT(SavedGame().ListMissionIdRemains, ElementsAre(2, 3, 4));
    EXPECT_EQ(Manager().ClaimedCount(), 1);

    // A goal with a fraction is met by the step that passes it.
    Raise(ET_Exchange_Capo, 0, 1);
    // Steps of 1 reach 2 after the second event; the third would make 3 and is held at the goal of
    // 2.5.
    Raise(ET_Exchange_Capo, 0, 1);
    Raise(ET_Exchange_Capo, 0, 1);
    EXPECT_EQ(Value(3), 2.5);
    Manager().ClaimMissionReward(3);
    EXPECT_THAT(ActiveIds(), ElementsAre(4, 2));

    // With every remaining mission active, the slot closes and the later ones move up.
    Raise(ET_Collect_Cigar_Fight_Reward, 0, 1);
    Manager().ClaimMissionReward(4);
    // Mission 4 held the first slot. Mission 2 moves up into it, and ActiveIds checks that its
    // index was renumbered.
    EXPECT_THAT(ActiveIds(), ElementsAre(2));
    // Mission 2 is still unclaimed, so the street is not done although no mission waits for a
    // slot.
    EXPECT_FALSE(Manager().bNewStreet);

    Raise(ET_Use_Instant_Fight, 0, 1);
    Manager().ClaimMissionReward(2);
    EXPECT_THAT(ActiveIds(), IsEmpty());
    // The reward sums are added in the order of the claims, 10 in total, so the repeated and
    // refused claims added nothing.
    EXPECT_EQ(Diamonds(), 1 + 3 + 4 + 2);
    EXPECT_TRUE(Manager().bNewStreet);
}

// Every claim from the piggy bank's rank on feeds it; the fifth mission of rank 4 asks for a rating, once the claim has
// settled whether the street is done.
TEST_F(Missions, ClaimsFeedThePiggyBankFromItsRankAndRankFoursFifthAsksForARating) {
    Config::instance().m_SystemConfig.RankActivePiggyBank = 4;
    // Puts the last rank well above the three tried here, so that finishing any of them can raise
    // the new-street flag.
    RankConfig::instance().m_MaxRank = 9;
    int feeds = 0;
    std::vector<bool> ratings;  // Whether the street was done when each was asked.
    Subscription feeding = MissionManager::OnFeedPiggyBank.Subscribe([&] { ++feeds; });
    Subscription rating = MissionManager::OnAskForRating.Subscribe([&] { ratings.push_back(Manager().bNewStreet); });
    for (const std::uint8_t rank : {3, 4, 5}) {
        SCOPED_TRACE(rank);
        MissionConfig& config = MissionConfig::instance();
        config.m_Ranks[rank] = {};
        // Five slots and a goal of 1 each let a single opened safe finish the five missions
        // together.
        for (int id = 1; id <= 5; ++id) config.m_Ranks[rank].push_back({id, 1, "icon_safe", ET_Open_Safe, 0, 1});
        config.m_MapMaxJoinMissionSum[rank] = 5;
        config.m_MapMinMissionID[rank] = 1;
        config.m_MapMaxMissionID[rank] = 5;
        SavedGame().RankId = rank;
        Manager().Prestige(rank);
        Raise(ET_Open_Safe, 0, 1);
        // Cleared after the rank has started and its missions have finished, so only what the
        // claims raise is counted.
        feeds = 0;
        ratings.clear();
        for (int id = 1; id <= 5; ++id) Manager().ClaimMissionReward(id);
        EXPECT_EQ(feeds, rank >= 4 ? 5 : 0);
        // A single true says two things: the question came once, and the flag was already up by
        // then. Asked before the flag was settled, it would have been recorded as false.
        EXPECT_EQ(ratings, rank == 4 ? std::vector{true} : std::vector<bool>{});
    }
}

TEST_F(Missions, AMissionOutsideTheRanksWindowNeverJoins) {
    // Rank 2 has missions 1 and 3, but its window ends at 2. Once 1 is claimed, 3 can neither join
    // nor leave the remaining list, and that keeps the new-street flag down.
    SavedGame().RankId = 2;
    Manager().Prestige(2);
    Raise(ET_Open_FreeSafe, 0, 1);
    Manager().ClaimMissionReward(1);
    EXPECT_THAT(ActiveIds(), IsEmpty());
    EXPECT_THAT(SavedGame().ListMissionIdRemains, ElementsAre(3));
    EXPECT_FALSE(Manager().bNewStreet);
}

TEST_F(Missions, TheLastRankAndARankWithoutMissions) {
    SavedGame().RankId = 3;
    Manager().Prestige(3);
    EXPECT_THAT(ActiveIds(), IsEmpty());
    EXPECT_FALSE(Manager().bNewStreet) << "rank 3 is the last";
    // With a rank 4 to go to, the same empty rank counts as done as soon as it starts.
    RankConfig::instance().m_MaxRank = 4;
    Manager().Prestige(3);
    EXPECT_TRUE(Manager().bNewStreet);
}

// Kinds 4, 5, 9, 10 and 13 count what the player has already done when they join on a claim; loading runs no join.
TEST_F(Missions, AMissionThatJoinsCountsWhatIsAlreadyDone) {
    BusinessModel& business = SavedGame().Businesses.emplace_back();
    // The record's own id differs from its BusinessId, and the rows below bind to the latter, so a
    // lookup by the wrong one would find nothing.
    business.Id = 1;
    business.BusinessId = 2;
    business.BusinessLevel = 5;
    // The business counts as automated because its capo, number 7, is at level 4 and it asks for
    // 3.
    business.ManagerId = 7;
    business.AutoReqManagerLevel = 3;
    for (const auto& [id, level] : {std::pair{7, 4}, {8, 9}}) {
        ManagerModel& capo = SavedGame().Managers[id];
        capo.ManagerId = id;
        capo.Unlocked = true;
        capo.Level = level;
    }
    struct Case {
        Row Joiner;
        double Expected;
    };
    // For owned capos the row's parameter is a lowest level: with capos at 4 and 9, a bound of 4
    // counts two and a bound of 5 counts one. Business rows bound to 9 find no such business and
    // start at 0.
    const Case cases[] = {
        {{ET_Upgrade_Busi, 2, 10}, 5},      {{ET_Upgrade_Busi, 9, 10}, 0}, {{ET_Total_Level_Busi, 0, 10}, 5},
        {{ET_Take_Business, 2, 1}, 1},      {{ET_Take_Business, 9, 1}, 0}, {{ET_Automatic_Business, 2, 1}, 1},
        {{ET_Automatic_Business, 9, 1}, 0}, {{ET_Own_Capo, 4, 5}, 2},      {{ET_Own_Capo, 5, 5}, 1},
        {{ET_Pass_Fight, 0, 5}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.Joiner.Kind << " for " << c.Joiner.Bind);
        // With one slot the case's mission has to wait, so it enters through the claim of the
        // first and not through the load.
        StartRank(1, {{ET_Open_Safe, 0, 1}, c.Joiner});
        Raise(ET_Open_Safe, 0, 1);
        Manager().ClaimMissionReward(1);
        ASSERT_THAT(ActiveIds(), ElementsAre(2));
        EXPECT_EQ(Value(2), c.Expected);
        // A joiner may be finished on arrival: a taken business gives 1 of 1, while a level of 5
        // out of 10 leaves work to do.
        EXPECT_EQ(Manager().GetMission(2)->IsFinished(), c.Expected >= c.Joiner.Goal);
    }
    // An automated business needs its capo at the level.
    SavedGame().Managers[7].Level = 2;
    StartRank(1, {{ET_Open_Safe, 0, 1}, {ET_Automatic_Business, 2, 1}});
    Raise(ET_Open_Safe, 0, 1);
    Manager().ClaimMissionReward(1);
    EXPECT_EQ(Value(2), 0);
}

TEST_F(Missions, AGoalOfNothingIsMetAtOnceAndShowsAFullBar) {
    StartRank(1, {{ET_Take_Business, 2, 0}});
    const MissionBase& mission = *Manager().GetMission(1);
    EXPECT_TRUE(mission.IsFinished());
    // Value over goal would be 0 / 0 here, so the full bar has to come from a case of its own.
    EXPECT_EQ(mission.Progress(), 1);
}

TEST_F(Missions, AFightMissionIsFinishedOnceTheCampaignIsOver) {
    StartRank(2, {{ET_Pass_Fight, 0, 5}, {ET_Open_Safe, 0, 5}});
    SavedGame().CigarFight.FightId = 2;
    Hub().IncrementCigarFightId();  // The last fight is won.
    // One fight out of five would not be enough; the mission finishes because no further fight can
    // be won. The safe mission beside it shows that the rule is limited to fights.
    Raise(ET_Pass_Fight, 0, 1);
    EXPECT_TRUE(Manager().GetMission(1)->IsFinished());
    EXPECT_FALSE(Manager().GetMission(2)->IsFinished());
    // And so is one that loads or joins afterwards.
    StartRank(1, {{ET_Pass_Fight, 0, 5}});
    EXPECT_TRUE(Manager().GetMission(1)->IsFinished());
}

// A save that the table no longer matches loads without what it cannot place, and the rank can still be finished.
TEST_F(Missions, LoadingDropsWhatTheTableDoesNotKnowAndFillsTheFreedSlots) {
    // The fields are rank, mission id, kind, value and goal. Loading keeps as many slots as there
    // are records, four here, although a fresh rank 1 starts with two.
    SavedGame().Missions = {{1, 99, ET_Open_Safe, 1, 2},
                            {1, 2, ET_Use_Instant_Fight, 0, 1},
                            {1, 2, ET_Use_Instant_Fight, 0, 1},
                            {7, 1, ET_Open_Safe, 0, 2}};
    // The ids 99 and 7 are not in the table and 2 stands twice; what is left after loading is 1 to
    // 4, once each.
    SavedGame().ListMissionIdRemains = {99, 1, 2, 2, 3, 4, 7};
    Manager().LoadMission(true);
    // Of the four slots, the unknown id's, the repeat's and the other rank's go to the next missions in turn.
    EXPECT_THAT(ActiveIds(), ElementsAre(1, 2, 3, 4));
    EXPECT_THAT(SavedIds(), ElementsAre(1, 2, 3, 4));
    EXPECT_TRUE(Manager().GetMission(1)->bNewMission);
    EXPECT_THAT(SavedGame().ListMissionIdRemains, ElementsAre(1, 2, 3, 4));
    // Dropping a record is not a claim and pays nothing.
    EXPECT_EQ(Diamonds(), 0);

    // Neither the record nor the remaining ids are known to the table, so nothing can fill the
    // slot and the rank counts as done instead of being stuck.
    SavedGame().Missions = {{1, 99, ET_Open_Safe, 1, 2}};
    SavedGame().ListMissionIdRemains = {99, 98};
    Manager().LoadMission(true);
    EXPECT_THAT(ActiveIds(), IsEmpty());
    EXPECT_TRUE(Manager().bNewStreet);
}

TEST_F(Missions, ASavedMissionKeepsItsGoalUnlessTheTableGaveItsIdAnotherKind) {
    // Mission 1 has the table's kind but a goal of 7 where the table says 2, and it keeps 7 along
    // with its progress. Mission 2 was saved with another kind, so its 4 of 9 means nothing now
    // and it restarts from the table's row.
    SavedGame().Missions = {{1, 1, ET_Open_Safe, 1, 7}, {1, 2, ET_Spend_Cigar, 4, 9}};
    SavedGame().ListMissionIdRemains = {1, 2, 3, 4};
    Manager().LoadMission(true);
    EXPECT_EQ(Manager().GetMission(1)->missionData->FinishValue, 7);
    EXPECT_EQ(Value(1), 1);
    const MissionModel& changed = *Manager().GetMission(2)->missionData;
    EXPECT_EQ(changed.EventID, ET_Use_Instant_Fight);
    EXPECT_EQ(changed.Value, 0);
    EXPECT_EQ(changed.FinishValue, 1);
}

// The buildings' assign-capo hint comes with the mission that teaches it, and stays even if its preference is lost.
TEST_F(Missions, TheAssignCapoHintFollowsProgressAtLoad) {
    struct Case {
        std::uint8_t Rank;
        std::list<MissionModel> Active;
        std::vector<int> Remaining;
        bool Hint;
    };
    // The mission that matters is number 3 of rank 2. The hint is off while 3 is waiting, on once
    // it is active or gone from the remaining list, and on in any later rank.
    const Case cases[] = {
        {1, {{1, 1, ET_Open_Safe}}, {1, 2, 3, 4}, false},
        {2, {{2, 1, ET_Open_FreeSafe}}, {1, 3}, false},
        {2, {{2, 1, ET_Open_FreeSafe}}, {1}, true},
        {2, {{2, 3, ET_Open_FreeSafe, 1, 1}}, {3}, true},
        {3, {}, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "rank " << int{c.Rank} << " with " << c.Remaining.size() << " left");
        // The preferences are wiped and the controller started again in each round, so a hint from
        // the case before cannot carry over.
        Prefs().DeleteAll();
        TutorialController::instance().Init();
        SavedGame().RankId = c.Rank;
        SavedGame().Missions = c.Active;
        SavedGame().ListMissionIdRemains = c.Remaining;
        Manager().LoadMission(true);
        EXPECT_EQ(TutorialController::instance().IsBuildingActiveAssignCapo(), c.Hint);
        // The load also writes the preference back, which is how a lost one is restored.
        EXPECT_EQ(Prefs().GetInt(ConstKeyPrefs::BUILDING_ACTIVE_ASSIGN_CAPO), c.Hint ? 1 : 0);
    }
}

TEST_F(Missions, SavingLeavesTheActiveRecordsInSlotOrder) {
    SavedGame().RankId = 1;
    Manager().Prestige(1);
    Raise(ET_Use_Instant_Fight, 0, 1);
    Manager().ClaimMissionReward(2);
    EXPECT_THAT(SavedIds(), ElementsAre(1, 3));
    // The records are the live ones: progress is in the save at once.
    Raise(ET_Open_Safe, 0, 1);
    // No save call stands between the event and this read.
    EXPECT_EQ(SavedGame().Missions.front().Value, 1);
}

}  // namespace
}  // namespace ostrel
