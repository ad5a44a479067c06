/*
 * Drives the tutorial script with no panel on screen. The fixture subscribes to the events by
 * which the script asks for a talk, a building hand or a mission's board, and turns each into one
 * short line of text in the order it arrives. Tests then call the script directly, or let mission
 * events and claims reach it, and compare the lines with those expected. Progress comes from the
 * saved rank, the mission tables and the preferences, so a test sets these before it calls. The
 * last test leaves the script aside and types a text through the typewriter component, frame by
 * frame.
 */
#include "engine/runtime/Application.h"
#include "engine/scene/Prefab.h"
#include "game/city/RankConfig.h"
#include "game/core/config/ConstKeyPrefs.h"
#include "game/progress/MissionManager.h"
#include "game/progress/TutorialController.h"
#include "game/progress/ui/TextTypeWriter.h"
#include "platform/Preferences.h"
#include "progress/ProgressGame.h"

namespace ostrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// What the tutorial asks of the screens, written down in order.
class Tutorial : public ProgressGame {
protected:
    // The tables are filled before the script's Init, and the subscriptions come last, so nothing
    // that the setup itself announces lands in the record.
    Tutorial() {
        MissionConfig::instance().Init();
        RankConfig::instance().m_MaxRank = 5;
        Script().Init();
        subscriptions.push_back(TutorialController::OnShowTalk.Subscribe([this](Talk talk) {
            std::string line = "talk " + std::to_string(talk.Id);
            // The boss is the usual speaker and goes unmarked, so "talk 9" means that he speaks.
            // The arrow part appears only for a talk with a guide: ET_Mission_1_2 leads to "talk 1
            // arrow up", a rotated arrow.
            if (talk.Speaker != TT_Boss) line += talk.Speaker == TT_Player ? " player" : " capo";
            if (talk.bShowGuide) line += talk.bRotation ? " arrow up" : " arrow";
            heard.push_back(line);
        }));
        subscriptions.push_back(
            TutorialController::OnNotifyGuideBuilding.Subscribe([this](int slot, bool on, std::uint8_t hand, float y) {
                // The height loses its fraction in the cast, so an expected line holds a whole
                // number, as in "hand 2 on 1 at -80".
                heard.push_back("hand " + std::to_string(hand) + " on " + std::to_string(slot) + (on ? "" : " off") +
                                " at " + std::to_string(static_cast<int>(y)));
            }));
        subscriptions.push_back(MissionManager::OnHandleShowDetailMissionEvent.Subscribe([this](int id, bool tutorial) {
            heard.push_back("detail " + std::to_string(id) + (tutorial ? " guided" : ""));
        }));
    }

    static TutorialController& Script() { return TutorialController::instance(); }
    // Takes the lines and leaves the record empty, so each call returns just what was heard since
    // the one before. A call whose result is dropped serves to forget what the setup caused.
    std::vector<std::string> Heard() { return std::exchange(heard, {}); }
    // Puts both the saved game and the mission manager at the rank, because the script is asked
    // under the saved rank while the missions belong to the manager. Lines caused by the change
    // are thrown away.
    void AtRank(std::uint8_t rank) {
        SavedGame().RankId = rank;
        MissionManager::instance().Prestige(rank);
        heard.clear();
    }

    std::vector<std::string> heard;
    // Declared after the record that the callbacks write to, and therefore destroyed before it.
    std::vector<Subscription> subscriptions;
};

// The preference reads 1 while the tutorial is running. Continuing from talk 43 shows 44, and
// continuing from the end mark clears the flag without another talk.
TEST_F(Tutorial, AFirstStartRunsTheTutorialAndItsEndIsForGood) {
    EXPECT_TRUE(Script().bTutorial);
    EXPECT_EQ(Prefs().GetInt(ConstKeyPrefs::TUTORIAL), 1);
    EXPECT_FALSE(Script().IsBuildingActiveAssignCapo());
    Script().Show(ET_Rank_4_Mission_1_3);
    Script().Continue(ET_Rank_4_Mission_1_3);
    EXPECT_THAT(Heard(), ElementsAre("talk 43", "talk 44"));
    Script().Continue(ET_End_Tutorial);
    EXPECT_FALSE(Script().bTutorial);
    // A further Init must leave the flag off. From then on neither a mission tile nor a direct
    // Show gets a talk out of the script.
    Script().Init();
    EXPECT_FALSE(Script().bTutorial);
    Script().IntroduceMission(1);
    Script().Show(ET_Story_1);
    EXPECT_THAT(Heard(), IsEmpty());
}

// Each row sets only the saved rank, without a prestige, so the talk follows from the rank and the
// tile's number alone. An empty list means that the tile must stay silent, as tile 1 of ranks 2, 3
// and 4 does.
TEST_F(Tutorial, EachMissionTileOfTheFirstRanksHasItsTalk) {
    struct Case {
        std::uint8_t Rank;
        int MissionId;
        std::vector<std::string> Talk;
    };
    const Case cases[] = {
        {1, 1, {"talk 101"}},
        {1, 2, {"talk 2"}},
        {1, 3, {"talk 4"}},
        {1, 4, {"talk 5"}},
        {1, 5, {"talk 8"}},
        {1, 6, {"talk 10"}},
        {1, 7, {}},
        {2, 1, {}},
        {2, 2, {"talk 15"}},
        {2, 3, {"talk 16"}},
        {2, 4, {"talk 18"}},
        {2, 6, {"talk 19"}},
        {2, 9, {"talk 20 player"}},
        {2, 10, {"talk 21"}},
        {3, 1, {}},
        {3, 4, {"talk 26"}},
        {3, 6, {"talk 27"}},
        {3, 7, {"talk 31"}},
        {3, 9, {"talk 33"}},
        {3, 10, {"talk 35"}},
        {3, 11, {}},
        {3, 12, {"talk 37"}},
        {3, 13, {"talk 39"}},
        {4, 1, {}},
    };
    for (const Case& c : cases) {
        // The rank is a std::uint8_t, which a stream would print as a character, so it is widened
        // to show up as a number.
        SCOPED_TRACE(testing::Message() << "rank " << int{c.Rank} << " mission " << c.MissionId);
        SavedGame().RankId = c.Rank;
        Script().IntroduceMission(c.MissionId);
        EXPECT_EQ(Heard(), c.Talk);
    }
    // Read after the whole table: the row for rank 2, mission 3 switched the hint on, and the rows
    // after it must not switch it off.
    EXPECT_TRUE(Script().IsBuildingActiveAssignCapo()) << "the tile of rank 2's third mission teaches it";
}

// With the tutorial running, this same tile also brings talk 16. Here the talk is gone, yet the
// hint is still switched on, stored as 1 and announced once, so the hint must not depend on the
// tutorial flag.
TEST_F(Tutorial, TheAssignCapoHintComesWithItsTileEvenAfterTheTutorial) {
    Script().SetFinishTutorial();
    SavedGame().RankId = 2;
    int notices = 0;
    Subscription counting = TutorialController::OnNotifyBuildingActiveAssignCapo.Subscribe([&] { ++notices; });
    Script().IntroduceMission(3);
    EXPECT_TRUE(Script().IsBuildingActiveAssignCapo());
    EXPECT_EQ(Prefs().GetInt(ConstKeyPrefs::BUILDING_ACTIVE_ASSIGN_CAPO), 1);
    EXPECT_EQ(notices, 1);
    EXPECT_THAT(Heard(), IsEmpty());
}

// Each tap that closes a talk leads on: to the next talk, an arrow, a hand or a mission's board.
TEST_F(Tutorial, EachTalkLeadsToWhatFollowsIt) {
    // Talk is the one being closed, and Then lists what must be heard next. Continue works from
    // the id it is given, so no row has to show its talk first.
    struct Case {
        ETalkId Talk;
        std::vector<std::string> Then;
    };
    const Case cases[] = {
        {ET_Story_1, {"talk 102 player"}},
        {ET_Story_2, {"talk -1"}},
        {ET_Mission_1_1, {"talk 0"}},
        {ET_Mission_1_2, {"talk 1 arrow up"}},
        {ET_Mission_2_1, {"talk 3"}},
        {ET_Mission_2_2, {"hand 1 on 1 at 124"}},
        {ET_Mission_3, {"hand 2 on 1 at -80"}},
        {ET_Mission_4_1, {"talk 6"}},
        {ET_Mission_4_2, {"talk 7"}},
        {ET_Mission_5_1, {"talk 9"}},
        {ET_Mission_5_2, {"detail 5"}},
        {ET_Mission_6_1, {"talk 11"}},
        {ET_Mission_6_2, {"detail 6"}},
        {ET_End_Rank_1, {}},
        {ET_Rank_2_Mission_1_1, {"talk 14 capo"}},
        {ET_Rank_2_Mission_3_1, {"talk 17"}},
        {ET_Rank_2_Mission_3_2, {}},
        {ET_Rank_3_Mission_1_1, {"talk 24"}},
        {ET_Rank_3_Mission_1_2, {"detail 1"}},
        {ET_Rank_3_Mission_6_1, {"talk 28"}},
        {ET_Rank_3_Mission_7_1, {"talk 32"}},
        {ET_Rank_3_Mission_9_1, {"talk 34"}},
        {ET_Rank_3_Mission_12_1, {"talk 38"}},
        {ET_End_Rank_3, {}},
        {ET_Rank_4_Mission_1_1, {"talk 42"}},
        {ET_Rank_4_Mission_1_2, {"talk 43"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "talk " << c.Talk);
        Script().Continue(c.Talk);
        EXPECT_EQ(Heard(), c.Then);
    }
    // The guide type is state that outlives a single talk. It is checked once, as the whole table
    // leaves it.
    EXPECT_EQ(Script().g_ShowGuideType, SGT_Mission);
}

// Talk 7 opens the board of mission 4 in its guided form, with the buy hand while there is still something to buy.
TEST_F(Tutorial, AGuidedBoardComesWithItsHandOnlyWhileTheMissionIsOpen) {
    // The list inside a rank counts from zero, so entry 3 is mission 4. Its event is changed
    // before AtRank starts the rank, which lets a single ET_Take_Business complete it further
    // down.
    MissionConfig::instance().m_Ranks[1][3].EventID = ET_Take_Business;
    AtRank(1);
    MissionManager& missions = MissionManager::instance();
    // Mission 4 is reached by completing and claiming missions 1 and 2. The lines these claims
    // cause are dropped before the part under test.
    missions.OnHandleEvent(ET_Open_Safe, 0, 2);
    missions.ClaimMissionReward(1);
    missions.OnHandleEvent(ET_Use_Instant_Fight, 0, 1);
    missions.ClaimMissionReward(2);
    ASSERT_NE(missions.GetMission(4), nullptr);
    Heard();
    Script().Continue(ET_Mission_4_3);
    EXPECT_THAT(Heard(), ElementsAre("detail 4 guided", "hand 3 on 2 at 40"));
    // The mission is now complete but not claimed: its board still opens in the guided form, while
    // the line for hand 3 no longer comes.
    missions.OnHandleEvent(ET_Take_Business, 0, 1);
    Script().Continue(ET_Mission_4_3);
    EXPECT_THAT(Heard(), ElementsAre("detail 4 guided"));
    Script().Continue(ET_Rank_2_Mission_4);
    EXPECT_THAT(Heard(), ElementsAre("detail 4 guided"));
}

TEST_F(Tutorial, TheClaimThatCompletesARankEndsItsStreetWithATalk) {
    AtRank(2);
    MissionManager& missions = MissionManager::instance();
    missions.OnHandleEvent(ET_Open_FreeSafe, 0, 1);
    missions.ClaimMissionReward(1);
    EXPECT_THAT(Heard(), IsEmpty()) << "mission 3 lies outside the window and waits";

    AtRank(1);
    // Claims let later missions into the window, so the events are reported again in a second pass
    // for those that were not there during the first. The record must still hold talk 12 just once
    // after both passes.
    for (int pass = 0; pass < 2; ++pass) {
        missions.OnHandleEvent(ET_Open_Safe, 0, 2);
        missions.OnHandleEvent(ET_Use_Instant_Fight, 0, 1);
        for (int i = 0; i < 3; ++i) missions.OnHandleEvent(ET_Exchange_Capo, 0, 1);
        missions.OnHandleEvent(ET_Collect_Cigar_Fight_Reward, 0, 1);
        for (const int active : {1, 2, 3, 4}) missions.ClaimMissionReward(active);
    }
    EXPECT_TRUE(missions.bNewStreet);
    EXPECT_THAT(Heard(), ElementsAre("talk 12"));
}

// The new rank's reward leads into talks 23 and 41 without an arrow, so that the talks after them follow.
TEST_F(Tutorial, TheRewardOfRanksThreeAndFourStartsTheirTalks) {
    // Three claims give two lines: rank 2 has no talk of its own here, rank 3 starts with 23 and
    // rank 4 with 41.
    for (const std::uint8_t rank : {2, 3, 4}) {
        SavedGame().RankId = rank;
        Script().HandleRankRewardClaimed();
    }
    EXPECT_THAT(Heard(), ElementsAre("talk 23", "talk 41"));
}

TEST_F(Tutorial, ALostFightSendsThePlayerForCaposOrForLevels) {
    // Capos 1 to 3 are unlocked and 4 is not, so the first defeat points to the safe shop with
    // talk 29. Once the fourth is unlocked too, the next defeat points to the capos with talk 30.
    for (int id = 1; id <= 4; ++id) {
        SavedGame().Managers[id].ManagerId = id;
        SavedGame().Managers[id].Unlocked = id <= 3;
    }
    Script().AdviseAfterDefeat();
    EXPECT_EQ(Script().g_ShowGuideType, SGT_SafeShop);
    SavedGame().Managers[4].Unlocked = true;
    Script().AdviseAfterDefeat();
    EXPECT_EQ(Script().g_ShowGuideType, SGT_Capo);
    EXPECT_THAT(Heard(), ElementsAre("talk 29 arrow", "talk 30 arrow"));
}

// Passing false changes nothing. Passing true ends the tutorial and turns the assign-capo hint on
// in memory, but the stored tutorial value stays 1 and no key is written for the hint.
TEST_F(Tutorial, TheDeveloperSwitchEndsTheTutorialForThisRunOnly) {
    Script().CheatHideTutorial(false);
    EXPECT_TRUE(Script().bTutorial);
    Script().CheatHideTutorial(true);
    EXPECT_FALSE(Script().bTutorial);
    EXPECT_TRUE(Script().IsBuildingActiveAssignCapo());
    EXPECT_EQ(Prefs().GetInt(ConstKeyPrefs::TUTORIAL), 1);
    EXPECT_FALSE(Prefs().HasKey(ConstKeyPrefs::BUILDING_ACTIVE_ASSIGN_CAPO));
}

// A talk is typed out by the characters that the player sees, so that a letter of several bytes is one step.
TEST_F(Tutorial, TalksAreTypedByCharactersNotBytes) {
    platform.Disk.SetResource("Prefabs/TypedTalk.xml", R"(<Text with="TextTypeWriter" size="900 200" fontSize="40"/>)");
    TextTypeWriter& writer = Instantiate<TextTypeWriter>("Prefabs/TypedTalk", Scene::instance().Root());
    Text& text = writer.GetNode().Get<Text>();
    const std::string story = "Ça va, Tōkyō? 東京へ!";
    // The text has 18 characters in 27 bytes: three accented letters take two bytes each and three
    // Japanese characters take three, which adds 3 + 6 to the 18. At 0.03 seconds a character it
    // types for 0.54 seconds, where counting bytes would give 0.81.
    ASSERT_EQ(story.size(), 27u);
    writer.Prepare(story);
    EXPECT_EQ(text.VisibleCharacters(), 0);
    EXPECT_FLOAT_EQ(writer.TypingSeconds(), 0.03f * 18);
    writer.Show();
    std::vector<int> shown;
    // Typing needs about eleven of these frames; the limit of 100 only keeps a writer that never
    // gets there from looping forever.
    for (int frame = 0; frame < 100 && text.VisibleCharacters() < 18; ++frame) {
        engine->Frame(0.05f);
        shown.push_back(text.VisibleCharacters());
    }
    EXPECT_EQ(text.VisibleCharacters(), 18);
    EXPECT_TRUE(std::ranges::is_sorted(shown));
    // A frame of 0.05 seconds is worth one or two characters, so about ten frames show part of the
    // text. Asking for more than five rules out a text that appears all at once.
    EXPECT_GT(std::ranges::count_if(shown, [](int count) { return count > 0 && count < 18; }), 5);

    // The same writer takes a second text. Skipping before any frame has run must show it whole,
    // which the count reports as -1 and not as its length.
    writer.Prepare("Naïve");
    writer.Show();
    writer.Skip();
    EXPECT_EQ(text.VisibleCharacters(), -1);
    EXPECT_EQ(text.PlainText(), "Naïve");
}

}  // namespace
}  // namespace ostrel
