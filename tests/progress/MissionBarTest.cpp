/*
 * Drives the mission bar and the completion notices through the mission manager and reads the
 * result back from the scene tree. The fixture prepares the mission tables, writes small prefabs
 * to the test disk, starts rank 1 and only then builds the screen, so the bar is born with
 * missions already active. Tests raise events and claims on the manager, run frames where an
 * animation has to pass, and look parts up by path. Fights and the street's upgrade boards hide
 * the bar, and that decides whether a finished mission is announced.
 */
#include "engine/scene/Prefab.h"
#include "engine/ui/Text.h"
#include "game/city/BusinessManager.h"
#include "game/city/RankConfig.h"
#include "game/fights/FightHandler.h"
#include "game/progress/MissionManager.h"
#include "game/progress/ui/MissionItemUI.h"
#include "game/progress/ui/MissionUI.h"
#include "game/progress/ui/NotifyMissionCompletePanelUI.h"
#include "progress/ProgressGame.h"

namespace ostrel {
namespace {

using testing::ElementsAre;

// The bar and the notices, built from plain stand-ins for their prefabs, over five missions of five kinds.
class MissionBar : public ProgressGame {
protected:
    MissionBar() {
        MissionConfig& config = MissionConfig::instance();
        // Init has to come before the rows below: rank 1 stays as the table gives it, while rank 2
        // is replaced by hand.
        config.Init();
        const EventTargetType kinds[] = {ET_Open_Safe,   ET_Use_Instant_Fight, ET_Exchange_Capo,
                                         ET_Evolve_Capo, ET_Open_FreeSafe,     ET_Upgrade_Capo};
        // Empties the rank and binds the reference to the same vector, so the ids below, size plus
        // one, start at 1.
        std::vector<Mission>& missions = config.m_Ranks[2] = {};
        for (const EventTargetType kind : kinds) {
            const int id = static_cast<int>(missions.size()) + 1;
            missions.push_back({id, 1, "icon_cash", static_cast<std::uint8_t>(kind), 0, 1});
        }
        // Five slots for six rows: the sixth mission is in the table but does not start with the
        // others.
        config.m_MapMaxJoinMissionSum[2] = 5;
        config.m_MapMaxMissionID[2] = 6;
        RankConfig::instance().m_MaxRank = 3;

        platform.Disk.SetResource("Prefabs/Progress/MissionTile.xml", R"(
            <Button with="MissionItemUI" size="360 166">
              <Node name="Running"><Image name="Icon"/><Text name="TitleText"/><Image name="Fill" amount="0"/>
                <Text name="BarText"/></Node>
              <Node name="Completed" active="false"><Image name="Icon"/></Node>
            </Button>)");
        platform.Disk.SetResource("Prefabs/Progress/MissionNotice.xml", R"(
            <Node with="NotifyMissionCompleteUI"><Node name="Flash"/><Image name="MissionIcon"/>
              <Text name="TitleText"/><Image name="Fill"/><Text name="BarText"/><Image name="RewardIcon"/></Node>)");
        // The row of tiles is 1080 wide on a bar of 884, and 884 / 1080 gives the scale 0.8185185.
        // Both panels start inactive, so whichever is seen later was switched on by the bar.
        platform.Disk.SetResource("Prefabs/TestBar.xml", R"(<Canvas name="Screen">
            <MissionUI name="Missions" size="1080 1920">
              <Node name="Bar" size="884 136">
                <Node name="MissionPanel" active="false">
                  <Node name="Tiles" size="1080 166" scale="0.8185185"/>
                  <Node name="Counter"><Image name="Fill"/><Text name="BarText"/></Node>
                  <Button name="PrestigeRewardButton"/>
                </Node>
                <Node name="NewStreetPanel" active="false"><Button name="NewStreetButton" size="400 140"/></Node>
              </Node>
            </MissionUI>
            <NotifyMissionCompletePanelUI name="Notices" size="1080 1920"/>
        </Canvas>)");
        // The saved rank and the manager's rank are set together, and before the screen is built
        // from them.
        SavedGame().RankId = 1;
        MissionManager::instance().Prestige(1);
        screen = &Instantiate("Prefabs/TestBar", Scene::instance().Root());
    }

    static MissionManager& Manager() { return MissionManager::instance(); }
    Node& Part(const char* path) const { return screen->Find(path); }
    // Gives name and x in child order, which is slot order. The cast drops any fraction, so this
    // suits whole positions only.
    std::vector<std::string> Tiles() const {
        std::vector<std::string> tiles;
        for (const Node* tile : Part("Tiles").Children()) {
            tiles.push_back(tile->Name() + " at " + std::to_string(static_cast<int>(tile->Position().x)));
        }
        return tiles;
    }
    int Notices() const { return Part("Notices").Get<NotifyMissionCompletePanelUI>().ShownCount(); }
    // Runs whole frames of 0.1 s. Taking 0.1 from 1.0 ten times leaves a tiny positive remainder
    // in floating point; without the tolerance Step(1) would run an eleventh frame.
    void Step(double seconds) {
        for (double left = seconds; left > 1e-6; left -= 0.1) engine->Frame(0.1f);
    }

    Node* screen = nullptr;
};

// Tiles stand 360 apart, centred, and a claim puts the newcomer in the claimed one's place.
TEST_F(MissionBar, TheTilesFollowTheActiveMissions) {
    EXPECT_THAT(Tiles(), ElementsAre("Mission_1 at -180", "Mission_2 at 180"));
    // The row is shrunk to the plate; a tile's look is drawn at the screen's size, a little short of its place.
    Step(1);
    const Rect face = Part("Tiles/Mission_2/Running").ScreenBounds();
    // 360 * 0.8185185 is about 294.67, and the drawn face is 6 less, about 288.67.
    EXPECT_NEAR(face.Size().x, 360 * 0.8185185f - 6, 0.01f);
    EXPECT_NEAR(face.Centre().x - Part("Tiles").ScreenBounds().Centre().x, 180 * 0.8185185f, 0.01f);
    EXPECT_EQ(Part("Counter/BarText").Get<Text>().GetText(), "0/4");
    EXPECT_TRUE(Part("MissionPanel").IsActiveSelf());

    Manager().OnHandleEvent(ET_Open_Safe, 0, 2);
    Manager().ClaimMissionReward(1);
    // The order is that of the slots, not of the ids: mission 3 stands first because mission 1
    // did.
    EXPECT_THAT(Tiles(), ElementsAre("Mission_3 at -180", "Mission_2 at 180"));
    EXPECT_EQ(Part("Counter/BarText").Get<Text>().GetText(), "1/4");
    // Read before any frame runs, while the newcomer is still at its starting scale; its neighbour
    // must not bounce again.
    EXPECT_EQ(Part("Tiles").GetChild(0).Scale().x, 0) << "the newcomer bounces in";
    EXPECT_EQ(Part("Tiles").GetChild(1).Scale().x, 1);

    Step(1);
    const std::string before = Part("Tiles/Mission_3/BarText").Get<Text>().GetText();
    Manager().OnHandleEvent(ET_Exchange_Capo, 0, 1);
    // Only the part up to the slash is compared, which leaves open how the goal is written.
    EXPECT_EQ(before.substr(0, 2), "0/");
    EXPECT_EQ(Part("Tiles/Mission_3/BarText").Get<Text>().GetText().substr(0, 2), "1/");
}

// A finished tile that the bar builds again, after a claim, fills its bar before it turns to its reward.
TEST_F(MissionBar, AFinishedTileFillsUpBeforeItShowsItsReward) {
    Manager().OnHandleEvent(ET_Use_Instant_Fight, 0, 1);
    Step(1);
    EXPECT_TRUE(Part("Tiles/Mission_2/Completed").IsActiveSelf());

    Manager().OnHandleEvent(ET_Open_Safe, 0, 2);
    Manager().ClaimMissionReward(1);
    // The path is resolved at each call, so the value comes from the tile that stands there now.
    const auto fill = [this] { return Part("Tiles/Mission_2/Fill").Get<Image>().FillAmount(); };
    EXPECT_EQ(Part("Tiles").GetChild(1).Scale().x, 1) << "not a newcomer";
    EXPECT_LT(fill(), 1);
    EXPECT_FALSE(Part("Tiles/Mission_2/Completed").IsActiveSelf());
    // Three frames leave the bar part of the way through its filling, and three more finish it.
    // The reward side may appear only with the second half.
    Step(0.3);
    EXPECT_GT(fill(), 0);
    EXPECT_FALSE(Part("Tiles/Mission_2/Completed").IsActiveSelf());
    Step(0.3);
    EXPECT_EQ(fill(), 1);
    EXPECT_TRUE(Part("Tiles/Mission_2/Completed").IsActiveSelf());
    EXPECT_FALSE(Part("Tiles/Mission_2/Running").IsActiveSelf());
}

TEST_F(MissionBar, TheLastClaimLeavesTheWayToTheNextStreet) {
    bool asked = false;
    // Declared after the flag that its handler writes to, so it is destroyed before that flag.
    Subscription prestige = MissionUI::OnShowPrestigeReward.Subscribe([&](bool go) { asked = go; });
    // Two passes are needed because rank 1 has two slots and events count only for active
    // missions. The first pass finishes and claims 1 and 2, which lets in 3 and 4; their claims do
    // nothing yet. The second pass finishes and claims those.
    for (int pass = 0; pass < 2; ++pass) {
        Manager().OnHandleEvent(ET_Open_Safe, 0, 2);
        Manager().OnHandleEvent(ET_Use_Instant_Fight, 0, 1);
        for (int i = 0; i < 3; ++i) Manager().OnHandleEvent(ET_Exchange_Capo, 0, 1);
        Manager().OnHandleEvent(ET_Collect_Cigar_Fight_Reward, 0, 1);
        for (const int id : {1, 2, 3, 4}) Manager().ClaimMissionReward(id);
    }
    ASSERT_TRUE(Manager().bNewStreet);
    EXPECT_TRUE(Part("NewStreetPanel").IsActiveSelf());
    EXPECT_FALSE(Part("MissionPanel").IsActiveSelf());
    Step(0.5);
    // The handler copies the event's argument, so the flag turns true only if the button asks to
    // go on, not merely to look.
    Tap(Part("NewStreetButton"));
    EXPECT_TRUE(asked);
}

// Fights and the world cover the street; only the fights of the street give it back.
TEST_F(MissionBar, TheBarStandsAsideForFightsAndBoards) {
    FightHandler::OnCreateFightEvent(FT_CigarFight);
    EXPECT_FALSE(Part("MissionPanel").IsActiveSelf());
    FightHandler::OnHandleWhenPlayerLeave(FT_CigarFight);
    EXPECT_TRUE(Part("MissionPanel").IsActiveSelf());
    FightHandler::OnCreateFightEvent(FT_ConquerTheWorld);
    FightHandler::OnHandleWhenPlayerLeave(FT_ConquerTheWorld);
    EXPECT_FALSE(Part("MissionPanel").IsActiveSelf());
    // Nothing is checked here; a street fight is simply the last one left before the panel's own
    // switch is tried.
    FightHandler::OnHandleWhenPlayerLeave(FT_TakeBusiness);
    BusinessManager::instance().SetActiveMissionPanel(false);
    EXPECT_FALSE(Part("MissionPanel").IsActiveSelf());
    BusinessManager::instance().SetActiveMissionPanel(true);
    EXPECT_TRUE(Part("MissionPanel").IsActiveSelf());
}

// A mission that finishes while an upgrade board hides the bar is announced, four at a time at the most.
TEST_F(MissionBar, NoticesAnnounceWhatFinishesOutOfView) {
    Manager().OnHandleEvent(ET_Open_Safe, 0, 2);
    EXPECT_EQ(Notices(), 0) << "the bar is in view";

    SavedGame().RankId = 2;
    Manager().Prestige(2);
    // The bar has to be hidden before the events, or the missions would finish in view and raise
    // no notice.
    BusinessManager::instance().SetActiveMissionPanel(false);
    for (const EventTargetType kind :
         {ET_Open_Safe, ET_Use_Instant_Fight, ET_Exchange_Capo, ET_Evolve_Capo, ET_Open_FreeSafe})
        Manager().OnHandleEvent(kind, 0, 1);
    EXPECT_EQ(Notices(), 4) << "the fifth has no place";
    // Each says which mission it is, and how far it came.
    const Node& first = Part("Notices").GetChild(0);
    EXPECT_EQ(first.Find<Text>("TitleText").GetText(), Manager().GetMission(1)->CreateTitle());
    EXPECT_EQ(first.Find<Text>("BarText").GetText(), "1/1");
    // ShownCount drops as soon as a notice starts to leave, while its node stays a child until the
    // leaving is over, so the two counts differ for a moment.
    Step(3.3);
    EXPECT_EQ(Notices(), 0);
    EXPECT_EQ(Part("Notices").ChildCount(), 4) << "leaving";
    Step(0.6);
    EXPECT_EQ(Part("Notices").ChildCount(), 0);
}

}  // namespace
}  // namespace ostrel
