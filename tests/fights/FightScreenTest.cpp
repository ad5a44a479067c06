/*
 * Plays the fights as a player would: taps, drags and back keys go into the headless platform,
 * frames carry them to the boards, and the tests then read the node tree, the fight handler and
 * the saved game. The handler and the saved game are singletons shared with the boards, so a test
 * writes its squad and enemy rows first, opens the fight next, and lets at least one frame pass
 * before it looks at what is drawn. A finished fight needs some seconds more until its result
 * board stands. The later tests cover the fight tab's street and ladder, the world fights, the
 * idle and instant cigars, and claims paid by a video.
 */
#include <random>

#include "FightFixture.h"
#include "engine/runtime/Random.h"
#include "engine/scene/Prefab.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/capos/FamilyCollectionController.h"
#include "game/city/BusinessManager.h"
#include "game/city/CameraMovement.h"
#include "game/core/config/ConstValueReward.h"
#include "game/core/framework/AudioManager.h"
#include "game/core/framework/BackSystem.h"
#include "game/core/framework/LocalizeManager.h"
#include "game/core/framework/TimeFormat.h"
#include "game/core/hub/SceneMain.h"
#include "game/fights/AutoFightHandler.h"
#include "game/fights/CigarFightIncomeHandler.h"
#include "game/fights/InstantFightController.h"
#include "game/fights/ui/EnemyInfoUI.h"
#include "game/fights/ui/FightBoards.h"
#include "game/fights/ui/FightUI.h"
#include "game/fights/ui/FighterAnimationController.h"
#include "game/shop/RewardedVideoManager.h"
#include "game/world/ConquerTheWorldConfig.h"
#include "game/world/ConquerTheWorldController.h"

namespace ostrel {
namespace {

// The fight tab, the fight screen and their boards, on the shipped prefabs and pictures, over the saved game.
struct FightScreen : FightFixture {
    // The capos and the fights are in place before the prefab is made, because the tab is active
    // from the start and shows the campaign in its first frame. The boards wait for a tap or a
    // call to open them.
    FightScreen() {
        platform.Disk.SetResource("Prefabs/FightCase.xml", R"(<Node>
            <BackSystem name="BackSystem"/>
            <Canvas name="Tabs"><Fights.FightTab active="true"/></Canvas>
            <Canvas name="Boards" layer="Popup">
              <Fights.FightScreen/>
              <Fights.CigarFight/>
              <Fights.CigarIncome/>
              <Fights.InstantFight/>
              <Fights.InstantFightReward/>
              <Fights.Victory/>
              <Fights.Defeat/>
            </Canvas>
        </Node>)");
        // Fight 1-1 has two enemies, 1-2 and 1-3 one each, and there is no stage 2. Tests count on
        // this: a second enemy figure shows in 1-1 but no third, and the place after 1-3 reads "2
        // - 1".
        AddStage(1, {{1, 1}, {1}, {1}});
        // Six capos for five seats, so that one is left over even when the line-up is full.
        for (int id = 1; id <= 6; ++id) AddCapo(id, 20);
        scene_ = &Instantiate("Prefabs/FightCase", Scene::instance().Root());
        Frames(1);
    }
    // Faults that the platform noted in the content while the test ran fail that test, even where
    // its own checks passed. This runs before the base's engine and platform are destroyed, so the
    // list can still be read.
    ~FightScreen() override {
        for (const std::string& line : platform.ContentFaults) ADD_FAILURE() << line;
    }
    // Unlike Play, this doesn't stop when the fight ends, so it also carries the game through the
    // wait for a result board. Ten frames make one second, and the fight's tick follows the
    // engine's frame as it does in Play.
    void Frames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            engine->Frame(0.1f);
            Fight().Update();
        }
    }
    Node& Find(std::string_view path) const { return scene_->Find(path); }
    // Scene points have their origin in the middle with y upwards, window points in the top left
    // corner with y downwards. The scene's (0, 0) thus becomes half the screen's width and height.
    // Each event gets a frame of its own, so a press and its release are handled one after the
    // other.
    void Send(WindowEvent::Kind kind, Vec2 at) {
        platform.Input.Push({kind, at.x + SCREEN_SIZE.x / 2, SCREEN_SIZE.y / 2 - at.y});
        Frames(1);
    }
    void Tap(std::string_view path) {
        // The point is taken once, before the press: the release goes to the same place even if
        // the press moves or hides the node. A board that is still sliding in needs its frames
        // before it is tapped.
        const Vec2 at = Find(path).ScreenBounds().Centre();
        Send(WindowEvent::Kind::PointerDown, at);
        Send(WindowEvent::Kind::PointerUp, at);
    }
    void Drag(std::string_view from, std::string_view to) {
        // Both ends are measured before the press, since the drag itself may move the card.
        const Vec2 start = Find(from).ScreenBounds().Centre(), end = Find(to).ScreenBounds().Centre();
        Send(WindowEvent::Kind::PointerDown, start);
        // Four moves of a quarter of the way each. The divisor is a float because step / 4 in
        // whole numbers would stay 0 until the last step.
        for (int step = 1; step <= 4; ++step)
            Send(WindowEvent::Kind::PointerMove, start + (end - start) * (step / 4.0f));
        Send(WindowEvent::Kind::PointerUp, end);
    }
    std::string TextOf(std::string_view path) const { return Find(path).Get<Text>().GetText(); }
    // Capo 1 alone wins fight 1-1 by the auto fight, as the last squad that won.
    void WinTheFirstFight() {
        // The capo sits in seat 2, so a street that shows this squad has its second lane filled
        // and its first one empty.
        Game().CigarFight.CapoIds = {-1, 1, -1, -1, -1};
        Game().CigarFight.PreCigarFightCapoIds = {-1, 1, -1, -1, -1};
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(AutoFightHandler::instance().AutoFight());
        Frames(1);
    }
    // The instant fight's result rows shown, as where each came from; each is checked to stand 240 from the last,
    // the row centred.
    std::vector<std::string> Sources() const {
        std::vector<Node*> rows;
        for (Node* row : Find("Boards/InstantFightReward/Frame/Sheet/Winnings/Rewards").Children()) {
            // Rows that are switched off hold no reward of the result shown, so they count neither
            // for the centring nor for the labels.
            if (row->IsActive()) rows.push_back(row);
        }
        std::vector<std::string> shown;
        for (std::size_t index = 0; index < rows.size(); ++index) {
            shown.push_back(rows[index]->Find<Text>("SourceRewardText").GetText());
            // Three rows stand at -240, 0 and 240. The 2.0f keeps the sum in floats: with index 0
            // and unsigned numbers alone, 0 - 3 + 1 would wrap round to a huge value.
            EXPECT_FLOAT_EQ(rows[index]->Position().x, (2.0f * index - rows.size() + 1) * 120);
        }
        return shown;
    }

    // Points at the instantiated prefab's root, which belongs to the scene and isn't freed here.
    // Find and the helpers built on it start their paths there.
    Node* scene_ = nullptr;
};

TEST_F(FightScreen, ACampaignFightIsSetByTapsFoughtAndPaidOnItsBoard) {
    Game().CigarFight.CapoIds = {1, -1, -1, -1, -1};
    // The first fight has its own button in the Begin group; once a fight is won, the ladder shows
    // the Next group instead.
    Tap("Tabs/Fight/Page/Ladder/Begin/BeginFightButton");
    // The board needs these frames to open before its button can be hit where it finally stands.
    Frames(4);
    Tap("Boards/CigarFight/Frame/Sheet/FightButton");
    Frames(2);
    ASSERT_TRUE(Find("Boards/FightScreen/Layer").IsActive());
    EXPECT_TRUE(Find("Boards/FightScreen/Layer/Field/Capo1").IsActive());
    EXPECT_FALSE(Find("Boards/FightScreen/Layer/Field/Capo2").IsActive());
    EXPECT_TRUE(Find("Boards/FightScreen/Layer/Field/Enemy2").IsActive());
    EXPECT_FALSE(Find("Boards/FightScreen/Layer/Field/Enemy3").IsActive());
    // The roster has one tile for each owned capo, seated or not, and each tile is named by the
    // capo's id.
    EXPECT_EQ(Find("Boards/FightScreen/Layer/Bottom/Capos/Content").Children().size(), 6u);

    // A tapped seat takes the next capo chosen from the roster.
    Tap("Boards/FightScreen/Layer/Field/Seat4");
    Tap("Boards/FightScreen/Layer/Bottom/Capos/Content/4");
    // Nodes count the seats from 1 and the handler counts from 0, so Seat4 is CapoIds[3]. Without
    // the tap on that seat, capo 4 would have gone to the first free one, seat 2.
    EXPECT_EQ(Fight().CapoIds[3], 4);
    EXPECT_TRUE(Find("Boards/FightScreen/Layer/Field/Capo4").IsActive());
    EXPECT_EQ(TextOf("Boards/FightScreen/Layer/Field/Capo4/Power/AmountText"), std::to_string(PowerOf(4)));
    EXPECT_TRUE(Find("Boards/FightScreen/Layer/Bottom/Capos/Content/4/CapoSelectedGO").IsActive());

    Tap("Boards/FightScreen/Layer/Bottom/FightButton");
    EXPECT_EQ(Fight().m_MatchState, FightHandler::PLAYING);
    // Starting the fight takes the roster panel away and brings up the health bars.
    EXPECT_FALSE(Find("Boards/FightScreen/Layer/Bottom").IsActive());
    EXPECT_TRUE(Find("Boards/FightScreen/Layer/Field/Capo1/HP").IsActive());
    // The back key is off from the start of the fight until its reward is claimed, which the end
    // of this test checks.
    EXPECT_FALSE(BackSystem::Instance().IsBackAvailble());
    Play(0.1f);
    ASSERT_EQ(Fight().m_MatchState, FightHandler::WIN);
    // Play stops on the frame that decides the fight; the victory board comes up only some time
    // later, within these 4 s.
    Frames(40);
    ASSERT_TRUE(VictoryFightUI::instance().IsShown());
    EXPECT_EQ(Find("Boards/Victory/Frame/Sheet/Rewards").Children()[0]->Find<Text>("NumText").GetText(), "x100");

    Tap("Boards/Victory/Frame/Sheet/Claim/ClaimButton");
    // One tap on the claim closes the board and the fight screen and pays the cigars, with no
    // frame needed beyond those of the tap itself.
    EXPECT_FALSE(Find("Boards/FightScreen/Layer").IsActive());
    EXPECT_FALSE(VictoryFightUI::instance().IsShown());
    EXPECT_EQ(GameHandler::instance().CurrentCigar, 100);
    EXPECT_TRUE(BackSystem::Instance().IsBackAvailble());
    // Back on the tab, the ladder has moved on.
    EXPECT_EQ(TextOf("Tabs/Fight/Page/Ladder/Next/CigarFightButton/Face/Place"), "1 - 2");
    EXPECT_EQ(TextOf("Tabs/Fight/Page/Ladder/PreOne/Label"), "1 - 1");
}

TEST_F(FightScreen, TheLineUpChangesByTappingFiguresAndByDraggingCards) {
    Game().CigarFight.CapoIds = {1, 2, -1, -1, -1};
    ASSERT_TRUE(Fight().InitCigarFight());
    Frames(2);
    // Capo2 is the figure in the second seat. Tapping him empties index 1 and leaves it as the
    // current seat, so the next capo chosen would go there.
    Tap("Boards/FightScreen/Layer/Field/Capo2/Figure");
    EXPECT_EQ(Fight().CapoIds[1], EMPTY_SEAT);
    EXPECT_EQ(Fight().m_CurSeat, 1);
    EXPECT_FALSE(Find("Boards/FightScreen/Layer/Field/Capo2").IsActive());

    Tap("Boards/FightScreen/Layer/Bottom/InfoButton");
    ASSERT_TRUE(Find("Boards/FightScreen/Layer/LineUp").IsActive());
    // While the line-up board is open this flag is down, so that a tap on the board doesn't also
    // reach the figures behind it.
    EXPECT_FALSE(Fight().bCheckRaycastHitCapo);
    EXPECT_EQ(Find("Boards/FightScreen/Layer/LineUp/Frame/Sheet/Enemies").Children().size(), 2u);
    // The capo goes from the first cell to the third, index 0 to 2, and leaves his old seat empty.
    Drag("Boards/FightScreen/Layer/LineUp/Frame/Sheet/Cells/1", "Boards/FightScreen/Layer/LineUp/Frame/Sheet/Cells/3");
    EXPECT_EQ(Fight().CapoIds, (Lanes<int>{-1, -1, 1, -1, -1}));
    // The saved squad follows the drag at once; nothing has to be confirmed by closing the board.
    EXPECT_EQ(Game().CigarFight.CapoIds, (Squad{-1, -1, 1, -1, -1}));
}

TEST_F(FightScreen, AChoiceWithoutAFreeSeatLeavesTheFiguresAsTheyStand) {
    Game().CigarFight.CapoIds = {1, 2, 3, 4, 5};
    ASSERT_TRUE(Fight().InitCigarFight());
    Frames(1);
    // With five seats taken the handler turns capo 6 away. The frame after it gives the screen its
    // chance to redraw, and seat 1 must still show the figure and the power of capo 1.
    Fight().SelectCapo(6, true);
    Frames(1);
    EXPECT_EQ(Find("Boards/FightScreen/Layer/Field/Capo1/Figure").Children().at(0)->Name(), "CapoFightBack_1");
    EXPECT_EQ(TextOf("Boards/FightScreen/Layer/Field/Capo1/Power/AmountText"), std::to_string(PowerOf(1)));
}

TEST_F(FightScreen, LeavingClosesTheLineUpBoardAndLetsTapsThroughAgain) {
    Game().CigarFight.CapoIds = {1, 2, -1, -1, -1};
    ASSERT_TRUE(Fight().InitCigarFight());
    Frames(1);
    // Board and flag are set by hand to the state that the info button leaves them in. Leaving
    // must undo both, or figures would ignore taps in the next fight.
    Find("Boards/FightScreen/Layer/LineUp").SetActive(true);
    Fight().bCheckRaycastHitCapo = false;
    FightUI::instance().HomeButtonClick();
    Frames(1);
    EXPECT_FALSE(Find("Boards/FightScreen/Layer/LineUp").IsActive());
    EXPECT_TRUE(Fight().bCheckRaycastHitCapo);
    // A fight left before its start is still in preparation, neither won nor lost.
    EXPECT_EQ(Fight().m_MatchState, FightHandler::PREPARE_MATCH);
}

TEST_F(FightScreen, ALostFightShowsTheEnemiesWithTheHealthThatTheyKept) {
    // A capo of level 1 against an enemy of level 30 makes the defeat certain enough to play out
    // with the real fight rules.
    Game().CigarFight.CapoIds = {AddCapo(7, 1), -1, -1, -1, -1};
    Game().CigarFight.FightId = 1;
    // The row is replaced before the fight is opened, as the enemies are taken from it then; one
    // strong enemy stands in for the two weak ones.
    CigarFightConfig::instance().m_CigarFightConfig.m_CigarFightMap[1][1].EnemyVec = {{101, 30, 1, 1, ET_Normal}};
    ASSERT_TRUE(Fight().InitCigarFight());
    Frames(1);
    Fight().BeginFight();
    Play(0.1f);
    ASSERT_EQ(Fight().m_MatchState, FightHandler::LOSE);
    Frames(40);
    ASSERT_TRUE(DefeatFightUI::instance().IsShown());
    // The enemy won, so its card shows the living side and not the dead one.
    EXPECT_TRUE(Find("Boards/Defeat/Frame/Sheet/EnemiesField/Enemies").Children()[0]->Find("Alive").IsActive());
    FightUI::instance().HomeButtonClick();
    Frames(1);
    EXPECT_FALSE(DefeatFightUI::instance().IsShown());
    // A defeat leaves the campaign at the same fight, where a win would have moved it on to 2.
    EXPECT_EQ(Game().CigarFight.FightId, 1);
}

// A dodge's mark still up as its capo dies goes with his bar.
TEST_F(FightScreen, AFallenFightersMarkHidesWithHisBar) {
    // The driver brings the display's last second, after the end.
    Scene::instance().Root().CreateChild("Driver").Add<SceneMain>();
    Game().CigarFight.CapoIds = {AddCapo(7, 1), -1, -1, -1, -1};
    CigarFightConfig::instance().m_CigarFightConfig.m_CigarFightMap[1][1].EnemyVec = {{101, 30, 1, 1, ET_Normal}};
    ASSERT_TRUE(Fight().InitCigarFight());
    Frames(1);
    Tap("Boards/FightScreen/Layer/Bottom/FightButton");
    Node& mark = Find("Boards/FightScreen/Layer/Field/Capo1/Skill");
    // The mark is raised again in each frame, so it is surely up when the capo dies, whatever the
    // dodge rolls bring. The count of 1000 frames, 100 s, ends the loop if he doesn't die, and the
    // ASSERT after it then reports that.
    for (int frame = 0; frame < 1000 && Fight().Capos[0] && !Fight().Capos[0]->bDead; ++frame) {
        mark.SetActive(true);
        Frames(1);
    }
    ASSERT_TRUE(Fight().Capos[0] && Fight().Capos[0]->bDead);
    // The death is shown at the end of its second, after the bar has drained.
    Frames(25);
    EXPECT_FALSE(Find("Boards/FightScreen/Layer/Field/Capo1/HP").IsActive());
    EXPECT_FALSE(mark.IsActive());
}

TEST_F(FightScreen, ATakeOverIsWonOnLeavingTheFinishedFight) {
    std::vector<int> won;
    const Subscription heard =
        FightHandler::OnHandleEventWinTakeBusinessWithFight.Subscribe([&](int business) { won.push_back(business); });
    // The prefab has to be on the disk before Instantiate looks for it. The fight's own prefab has
    // no camera with CameraMovement, so this test brings one.
    platform.Disk.SetResource("Prefabs/TestStreetCamera.xml", R"(<Camera name="MainCamera" with="CameraMovement"/>)");
    CameraMovement& camera = Instantiate("Prefabs/TestStreetCamera", Scene::instance().Root()).Get<CameraMovement>();
    // As the take-over board leaves it: the street's camera and buildings wait for the fight.
    camera.bTakeBusinessWithFight = true;
    Game().CigarFight.CapoIds = {1, -1, -1, -1, -1};
    // The language is chosen before the fight opens, because the place text is compared with the
    // words of that language.
    LocalizeManager::Instance().ChangeLanguage(10);
    Fight().InitTakeBusinessWithFight(2);
    Frames(1);
    // The screen says which business the fight is for.
    EXPECT_EQ(Find("Boards/FightScreen/Layer/Bottom/Place/PlaceText").Get<Text>().GetText(),
              "Take \"" + BusinessManager::instance().GetBusinessName(2) + "\"");
    Tap("Boards/FightScreen/Layer/Bottom/FightButton");
    // These frames cover both the short fight and the wait for its board.
    Frames(40);
    ASSERT_TRUE(VictoryFightUI::instance().IsShown());
    // At this point the win is only shown. The business is handed over by the claim, and exactly
    // once, as the list with a single 2 proves.
    EXPECT_TRUE(won.empty());
    Tap("Boards/Victory/Frame/Sheet/Claim/ClaimButton");
    EXPECT_THAT(won, testing::ElementsAre(2));
    // A take-over's prize is the business itself, so the claim adds no cigars.
    EXPECT_EQ(GameHandler::instance().CurrentCigar, 0);
    // Back on the street, its buildings answer taps again.
    EXPECT_FALSE(camera.bTakeBusinessWithFight);
    EXPECT_TRUE(camera.CanMovementCamera());
}

TEST_F(FightScreen, TheCameraZoomsInOnTheStreetAndRisesAsTheFightStarts) {
    platform.Disk.SetResource("Prefabs/TestStreetCamera.xml", R"(<Camera name="MainCamera" with="CameraMovement"/>)");
    Instantiate("Prefabs/TestStreetCamera", Scene::instance().Root());
    const Node& stage = Find("Boards/FightScreen/Layer/Stage");
    const Node& squad = Find("Boards/FightScreen/Layer/Squad");
    // Kept from before the fight, to show later that the squad's panel doesn't move along with the
    // camera.
    const Vec2 panel = squad.Position();
    Game().CigarFight.CapoIds = {1, -1, -1, -1, -1};
    ASSERT_TRUE(Fight().InitCigarFight());
    // From a view 15 units high to one of 9.6 in 0.4 s: on the way after a tenth of a second.
    Frames(2);
    // The stage is drawn at 9.6 over the height of the view: 9.6 / 15 = 0.64 at the start and 1 at
    // the end. Anything strictly between 0.64 and 0.9 means that the zoom is under way and neither
    // skipped nor nearly finished.
    EXPECT_GT(stage.Scale().x, 9.6f / 15);
    EXPECT_LT(stage.Scale().x, 0.9f);
    // Five frames in all take the zoom past its 0.4 s, so it must have landed on its end values
    // exactly.
    Frames(3);
    EXPECT_FLOAT_EQ(stage.Scale().x, 1);
    EXPECT_EQ(stage.Position(), Vec2{});

    // Two units up: the street and its fighters stand 200 lower, the bars round them where they were.
    Tap("Boards/FightScreen/Layer/Bottom/FightButton");
    Frames(4);
    // One unit of the camera is 100 on the canvas, so a rise of two units moves the stage down by
    // 200.
    EXPECT_NEAR(stage.Position().y, -200, 0.01f);
    EXPECT_EQ(squad.Position(), panel);
    FightUI::instance().HomeButtonClick();
    Frames(1);
    EXPECT_EQ(Camera::Main().GetNode().Position(), Vec2{});

    // A fight left as soon as it opens, or as soon as it starts, leaves the street's camera at rest.
    for (const bool started : {false, true}) {
        ASSERT_TRUE(Fight().InitCigarFight());
        Frames(1);
        if (started) Tap("Boards/FightScreen/Layer/Bottom/FightButton");
        FightUI::instance().HomeButtonClick();
        // Half a second is longer than the zoom lasts. A movement still running after the leave
        // would have shifted the camera by now.
        Frames(5);
        EXPECT_EQ(Camera::Main().GetNode().Position(), Vec2{}) << started;
        EXPECT_FLOAT_EQ(Camera::Main().OrthographicSize, Camera::DEFAULT_SIZE) << started;
    }
}

TEST_F(FightScreen, ACapoSeatedInALaterFightShowsHisPower) {
    Game().CigarFight.CapoIds = {1, -1, -1, -1, -1};
    ASSERT_TRUE(Fight().InitCigarFight());
    Frames(1);
    Tap("Boards/FightScreen/Layer/Bottom/FightButton");
    Frames(2);
    // Starting the first fight replaces the power labels with health bars. The second fight opens
    // without a frame in between, so its figures have to be set back by the opening itself.
    FightUI::instance().HomeButtonClick();
    ASSERT_TRUE(Fight().InitCigarFight());
    Frames(1);
    // Capo 1 holds seat 1, so capo 2 goes to seat 2, one that stood empty in the first fight.
    Tap("Boards/FightScreen/Layer/Bottom/Capos/Content/2");
    EXPECT_TRUE(Find("Boards/FightScreen/Layer/Field/Capo2/Power").IsActive());
    EXPECT_EQ(TextOf("Boards/FightScreen/Layer/Field/Capo2/Power/AmountText"), std::to_string(PowerOf(2)));
}

// A locked mode's button names the rank that opens it, in the language shown.
TEST_F(FightScreen, TheLockedModesNameTheRankThatOpensThem) {
    // The fixture's game is at rank 1, so both modes are locked; different ranks show that each
    // button names its own.
    Config::instance().m_SystemConfig.RankActiveInstantFight = 5;
    Config::instance().m_SystemConfig.RankActiveConquerTheWorld = 6;
    Node& tab = Find("Tabs/Fight");
    for (const int language : {10, 34}) {
        LocalizeManager::Instance().ChangeLanguage(language);
        // Switching the tab off and on makes it show itself anew, now in the language just chosen.
        tab.SetActive(false);
        tab.SetActive(true);
        Frames(1);
        // Read after the change of language, as the same key gives another word in each.
        const std::string rank = Localize(KeyConfigText::txt_rank_upper);
        ASSERT_TRUE(Find("Tabs/Fight/Page/Modes/LockInstantFight").IsActive());
        EXPECT_EQ(TextOf("Tabs/Fight/Page/Modes/LockInstantFight/Face/Label"), rank + " 5") << language;
        ASSERT_TRUE(Find("Tabs/Fight/Page/Modes/LockWorld").IsActive());
        EXPECT_EQ(TextOf("Tabs/Fight/Page/Modes/LockWorld/Face/Label"), rank + " 6") << language;
    }
}

// Before a campaign or take-over fight the squad's health is whole, even when no capo is seated; a world squad's
// shows its wounds.
TEST_F(FightScreen, TheSquadsHealthBeforeTheFightIsWholeButInTheWorld) {
    const auto summary = [this] {
        return std::pair{TextOf("Boards/FightScreen/Layer/Squad/HP/BarText"),
                         Find("Boards/FightScreen/Layer/Squad/HP/Fill").Get<Image>().FillAmount()};
    };
    Game().CigarFight.CapoIds = {-1, -1, -1, -1, -1};
    ASSERT_TRUE(Fight().InitCigarFight());
    Frames(1);
    // No capo means 0 of 0 health. A plain share of nothing would show an empty bar, as BarFill(0,
    // 0) does, but an unfought squad counts as whole.
    EXPECT_EQ(summary(), (std::pair<std::string, float>{"0/0", 1}));
    Tap("Boards/FightScreen/Layer/Bottom/Capos/Content/2");
    const std::string whole = std::to_string(ManagerCalculator::instance().GetHP(2));
    EXPECT_EQ(summary(), (std::pair<std::string, float>{whole + "/" + whole, 1}));
    FightUI::instance().HomeButtonClick();
    Game().CigarFight.CapoIds = {-1, -1, -1, -1, -1};
    Fight().InitTakeBusinessWithFight(2);
    Frames(1);
    EXPECT_EQ(summary(), (std::pair<std::string, float>{"0/0", 1}));
    FightUI::instance().HomeButtonClick();

    // A world fight takes its enemies from this table, by the continent chosen and the fight that
    // this continent has reached. Table, continent, choice and squad must therefore be in place
    // before the fight is opened.
    tagConquerTheWorldFightMap& table = ConquerTheWorldConfig::instance().g_ConquerTheWorldConfig;
    table.m_MaxFightIDMap[1] = 1;
    table.m_FightMap[1][1] = {1, 1, CIGAR_REWARD, 21, 0, 0, 0, 0, {{101, 30, 1, 1, ET_Normal}}};
    Game().ConquerTheWorldData.Continents[1] = ContinentModel(1);
    ConquerTheWorldController::instance().CurContinentId = 1;
    Game().Managers[1].CurRatioHP_ConquerTheWorld = 0.5f;
    Game().ConquerTheWorldData.CapoIds = {1, -1, -1, -1, -1};
    ASSERT_TRUE(Fight().InitConquerTheWorldFight());
    Frames(1);
    const int full = ManagerCalculator::instance().GetHP(1);
    // Half of the health is cut to a whole number, and the bar is filled from that number and not
    // from 0.5. With a full health of 101 that would be "50/101" and a fill of 50 / 101.
    EXPECT_EQ(summary(), (std::pair<std::string, float>{std::to_string(full / 2) + "/" + std::to_string(full),
                                                        static_cast<float>(full / 2) / full}));
}

// Each board of the fights closes with one click, by its close button, its other closing button or the back key.
TEST_F(FightScreen, TheFightsBoardsClickAsTheyCloseByAButtonOrByTheBackKey) {
    // Without this the click sounds would not be played, and the platform's speaker would have no
    // effects to count.
    AudioManager::instance().Init();
    // A reference to the speaker's own list, so clearing it forgets what was played until then.
    std::vector<std::string>& heard = platform.Speaker.Effects;
    const auto back = [this] {
        platform.Input.Push({WindowEvent::Kind::Back});
        Frames(1);
    };
    // A board's path, the call that opens it, and the path of a further button that closes it, or
    // null if it has none.
    struct Case {
        const char* board;
        std::function<void()> open;
        const char* button;
    };
    const std::vector<Case> boards{
        {"Boards/CigarFight", [] { CigarFightBoard::instance().Show(); }, nullptr},
        {"Boards/CigarIncome", [] { CigarRewardIdleUI::instance().SetInfo(100, 60, 3600, 2); },
         "Boards/CigarIncome/Frame/Sheet/CollectButton"},
        {"Boards/InstantFight", [] { InstantFightPanelUI::instance().SetInfo(); }, nullptr},
        {"Boards/InstantFightReward", [] { InstantFightRewardPanelUI::instance().SetInfo("1 - 1", "None", {}); },
         "Boards/InstantFightReward/Frame/Sheet/CollectButton"},
    };
    for (const Case& c : boards) {
        // This string must outlive the list below, which keeps only a pointer into it.
        const std::string close = std::string(c.board) + "/Frame/CloseButton";
        // A button's path, or none for the back key.
        std::vector<const char*> ways{close.c_str(), nullptr};
        if (c.button) ways.push_back(c.button);
        for (const char* way : ways) {
            c.open();
            Frames(4);
            ASSERT_TRUE(Find(c.board).IsActive()) << c.board;
            // Cleared after the board has opened, so that only the sounds of closing are counted.
            heard.clear();
            if (way) {
                Tap(way);
            } else {
                back();
            }
            EXPECT_FALSE(Find(c.board).IsActive()) << c.board << " by " << (way ? way : "the back key");
            // Exactly one: the button and the board that it closes must not both click, and the
            // back key must not close in silence.
            EXPECT_EQ(std::ranges::count(heard, ConstAudio::SOUND_CLICK), 1)
                << c.board << " by " << (way ? way : "the back key");
        }
    }

    // The fight's line-up board.
    Game().CigarFight.CapoIds = {1, -1, -1, -1, -1};
    ASSERT_TRUE(Fight().InitCigarFight());
    Frames(1);
    for (const bool button : {true, false}) {
        Tap("Boards/FightScreen/Layer/Bottom/InfoButton");
        ASSERT_TRUE(Find("Boards/FightScreen/Layer/LineUp").IsActive());
        // The tap on the info button clicks as well, so the list is emptied after it.
        heard.clear();
        if (button) {
            Tap("Boards/FightScreen/Layer/LineUp/Frame/CloseButton");
        } else {
            back();
        }
        EXPECT_FALSE(Find("Boards/FightScreen/Layer/LineUp").IsActive()) << button;
        EXPECT_EQ(std::ranges::count(heard, ConstAudio::SOUND_CLICK), 1) << button;
        // Only the topmost board closes; a back key that went further would have left the fight as
        // well.
        EXPECT_TRUE(Find("Boards/FightScreen/Layer").IsActive()) << button;
    }
}

TEST_F(FightScreen, TheInstantFightOffersItsCigarsAboveTheFamilyBonusOrLowerWithout) {
    FamilyCollectionController& family = FamilyCollectionController::instance();
    // Ties the collection to this game's data, so that the bonus is worked out from the records
    // changed below.
    family.Init(Game());
    const std::string offer = "Boards/InstantFight/Frame/Sheet/Offer/";
    Tap("Tabs/Fight/Page/Modes/InstantFightButton");
    Frames(4);
    const float lowered = Find(offer + "Cigars").Position().y;
    EXPECT_FALSE(Find(offer + "FamilyBonus").IsActive());
    // Closed again so that the next tap finds the tab's button free and the board is laid out
    // afresh.
    InstantFightPanelUI::instance().Hide();

    FamilyCollectionModel& record = family.GetFamilyCollectionData(FC_InstantFight);
    // The record is a reference into the collection, so completing it here already changes the
    // bonus that the board asks for.
    record.Completed = true;
    // Checks the ground first: if the shipped table gave no bonus for this collection, the board
    // would be right to hide it.
    ASSERT_GT(family.GetCurBonusPercent(FC_InstantFight), 0);
    Tap("Tabs/Fight/Page/Modes/InstantFightButton");
    Frames(4);
    EXPECT_TRUE(Find(offer + "FamilyBonus").IsActive());
    EXPECT_FLOAT_EQ(Find(offer + "Cigars").Position().y, lowered + 20);
}

TEST_F(FightScreen, TheInstantFightPaysWhenItsResultBoardCloses) {
    // A free turn brings up the FreeButton, so no video is needed here.
    InstantFightController::instance().bFree = true;
    // Both amounts are 0 in the table because they are worked out when the fight is run: one from
    // the income of two hours, one from the fights won.
    Config::instance().m_RewardConfig.m_RewardMap[ConstValueReward::REWARD_ID_INSTANT_FIGHT] = {
        ConstValueReward::REWARD_ID_INSTANT_FIGHT, RT_InstantFight, {{II_Cigar, 0}, {II_Cigar, 0}}};
    FamilyCollectionController::instance().Init(Game());
    Game().CigarFight.CapoIds = {1, -1, -1, -1, -1};
    Tap("Tabs/Fight/Page/Modes/InstantFightButton");
    Frames(4);
    ASSERT_TRUE(Find("Boards/InstantFight/Frame/Sheet/FreeButton").IsActive());
    Tap("Boards/InstantFight/Frame/Sheet/FreeButton");
    Frames(4);
    ASSERT_TRUE(InstantFightRewardPanelUI::instance().IsShown());
    EXPECT_EQ(TextOf("Boards/InstantFightReward/Frame/Sheet/Won/Passed"), "1 - 1, 1 - 2, 1 - 3");
    // The campaign is over: what failed is the place beyond its last fight.
    EXPECT_EQ(TextOf("Boards/InstantFightReward/Frame/Sheet/Lost/Failed"), "2 - 1");
    // With no income level the two hours are worth nothing; the first row shown still reads "2h".
    EXPECT_THAT(Sources(), testing::ElementsAre("2h"));
    // The board only shows the winnings; they are paid when it closes.
    EXPECT_EQ(GameHandler::instance().CurrentCigar, 0);
    Tap("Boards/InstantFightReward/Frame/Sheet/CollectButton");
    // Fights 1 to 3 pay 100, 120 and 140 cigars.
    EXPECT_EQ(GameHandler::instance().CurrentCigar, 360);
}

TEST_F(FightScreen, TheInstantFightsRowsSayWhereEachRewardComesFrom) {
    InstantFightRewardPanelUI& board = InstantFightRewardPanelUI::instance();
    // The label comes from a row's place and not from its item: the first row reads "2h" and the
    // rest read "Fight". The second call shows it with cash in the first row.
    board.SetInfo("1 - 1", "1 - 2", {{II_Cigar, IT_Cigar, 50}, {II_Cigar, IT_Cigar, 200}, {II_Cash, IT_Cash, 10}});
    EXPECT_THAT(Sources(), testing::ElementsAre("2h", "Fight", "Fight"));
    const std::string row = "Boards/InstantFightReward/Frame/Sheet/Winnings/Rewards/";
    // Three rows take 3 * 240 = 720 and are drawn at full size.
    EXPECT_EQ(Find(row).Scale().x, 1);
    board.SetInfo("1 - 1", "None", {{II_Cash, IT_Cash, 10}, {II_Cigar, IT_Cigar, 20}});
    EXPECT_THAT(Sources(), testing::ElementsAre("2h", "Fight"));
    // After three rows, two are left; the second now shows the new amount and not the one from the
    // call before.
    EXPECT_EQ(Find(row).Children()[1]->Find<Text>("NumText").GetText(), "x20");
    // Five rows would span more than the well that holds them, and are drawn smaller to fit.
    board.SetInfo("1 - 1", "None", std::vector<FightReward::Item>(5, {II_Cigar, IT_Cigar, 20}));
    EXPECT_THAT(Sources(), testing::ElementsAre("2h", "Fight", "Fight", "Fight", "Fight"));
    // Five rows take 1200 at full size, so the scale has to bring them down to the width of the
    // well.
    EXPECT_LE(5 * 240 * Find(row).Scale().x, Find("Boards/InstantFightReward/Frame/Sheet/Winnings").Size().x);
}

TEST_F(FightScreen, TheIdleCigarsAreClaimedFromTheTab) {
    // The amount is 0 in the table, as the claim fills in what has gathered.
    Config::instance().m_RewardConfig.m_RewardMap[ConstValueReward::REWARD_ID_CIGAR_INCOME] = {
        ConstValueReward::REWARD_ID_CIGAR_INCOME, RT_CigarIncome, {{II_Cigar, 0}}};
    CigarFightModel& campaign = Game().CigarFight;
    campaign.StateId = 1;
    campaign.FightId = 2;
    // The fraction is dropped and not rounded: 250.7 shows as 250 and pays 250. The claim then
    // sets the total to 0, so the 0.7 is gone too.
    campaign.TotalIncome = 250.7;
    campaign.FamilyBonusMulti = 1.1f;
    Game().Managers[1].Unlocked = true;
    Frames(1);
    Game().CigarFight.CurrentTimer = 0;
    // Raised by hand in place of a beat, so that the tab redraws the amount without a second
    // having to pass.
    CigarFightIncomeHandler::OnUpdateCigarFightIncomeEvent();
    EXPECT_EQ(TextOf("Tabs/Fight/Page/Idle/Amount/AmountText"), "+250");
    Tap("Tabs/Fight/Page/Idle/ClaimButton");
    ASSERT_TRUE(CigarRewardIdleUI::instance().IsShown());
    // Here the tap on the tab pays at once and the board only reports it, unlike the instant
    // fight, which pays on closing.
    EXPECT_EQ(GameHandler::instance().CurrentCigar, 250);
    EXPECT_EQ(campaign.TotalIncome, 0);
    EXPECT_THAT(TextOf("Boards/CigarIncome/Frame/Sheet/FamilyBonus"), testing::StartsWith("+10% "));
}

// The claim's cigars stand 20 lower when no family bonus shows; the time since the last claim starts at the bar's left
// end and rides with the end of its fill.
TEST_F(FightScreen, TheIdleClaimsCigarsStandLowerWithoutABonusAndItsTimeRidesTheBar) {
    const std::string sheet = "Boards/CigarIncome/Frame/Sheet/";
    const float width = Find(sheet + "Bar").Size().x;
    std::vector<float> heights;
    // The round with the bonus comes first, so heights[0] is the higher place and heights[1] the
    // lower.
    for (const float multi : {1.25f, 1.0f}) {
        Game().CigarFight.FamilyBonusMulti = multi;
        // 900 of 3600 seconds is a quarter of the bar.
        CigarRewardIdleUI::instance().SetInfo(100, 900, 3600, 2);
        Frames(1);
        EXPECT_EQ(Find(sheet + "FamilyBonus").IsActive(), multi > 1);
        heights.push_back(Find(sheet + "Cigars").Position().y);
        // After a single frame the pause still holds, so the time stands at the left end, half a
        // width from the middle.
        EXPECT_FLOAT_EQ(Find(sheet + "Bar/Time").Position().x, -width / 2) << multi;
        // A pause of 0.3 s, then a quarter of the cap counted in 0.75 s.
        Frames(15);
        EXPECT_NEAR(Find(sheet + "Bar/Fill").Get<Image>().FillAmount(), 0.25f, 1e-4f) << multi;
        // With a fill of a quarter, the time stands a quarter of the width to the right of the
        // left end.
        EXPECT_NEAR(Find(sheet + "Bar/Time").Position().x, -width / 2 + 0.25f * width, 0.01f) << multi;
        EXPECT_EQ(TextOf(sheet + "Bar/Time/TimeText"), TimeFormat::FormatWithColon(900)) << multi;
        // Hidden between the rounds, so that the second one starts its count from the beginning.
        CigarRewardIdleUI::instance().Hide();
    }
    EXPECT_FLOAT_EQ(heights[1], heights[0] - 20);
}

TEST_F(FightScreen, AWorldFightShowsDodgesAndHeadshots) {
    tagConquerTheWorldFightMap& table = ConquerTheWorldConfig::instance().g_ConquerTheWorldConfig;
    table.m_MaxFightIDMap[1] = 1;
    table.m_FightMap[1][1] = {1, 1, CIGAR_REWARD, 21, 0, 0, 0, 0, {{101, 30, 1, 1, ET_Normal}}};
    Game().ConquerTheWorldData.Continents[1] = ContinentModel(1);
    ConquerTheWorldController::instance().CurContinentId = 1;
    ManagerModel& capo = Game().Managers[1];
    capo.CurRatioHP_ConquerTheWorld = 1;
    // A chance of 1 makes each roll succeed, so the test doesn't hang on luck.
    capo.CurAddRatioCriticalHit_CTW = capo.CurAddRatioDodge_CTW = 1;
    Game().ConquerTheWorldData.CapoIds = {1, -1, -1, -1, -1};
    ASSERT_TRUE(Fight().InitConquerTheWorldFight());
    Frames(1);
    Tap("Boards/FightScreen/Layer/Bottom/FightButton");
    Frames(10);
    // A mark shows on the fighter that the shot was aimed at: the capo dodges, so it stands on
    // him, and the enemy is hit in the head, so it stands on the enemy.
    EXPECT_TRUE(Find("Boards/FightScreen/Layer/Field/Capo1/Skill").IsActive());
    EXPECT_TRUE(Find("Boards/FightScreen/Layer/Field/Enemy1/Skill").IsActive());
    // The headshot's mark goes by itself before the next roll.
    Frames(6);
    EXPECT_FALSE(Find("Boards/FightScreen/Layer/Field/Enemy1/Skill").IsActive());
}

TEST_F(FightScreen, TheStreetBattleShowsTheLastWinningSquadAndItsBeatenEnemies) {
    EXPECT_TRUE(Find("Tabs/Fight/Page/Street/BeginGroup").IsActive());
    EXPECT_FALSE(Find("Tabs/Fight/Page/Street/Battle").IsActive());
    WinTheFirstFight();
    EXPECT_FALSE(Find("Tabs/Fight/Page/Street/BeginGroup").IsActive());
    EXPECT_TRUE(Find("Tabs/Fight/Page/Street/Battle").IsActive());
    // The capo fought in seat 2, and the lanes keep the seats' places instead of closing up.
    EXPECT_FALSE(Find("Tabs/Fight/Page/Street/Battle/Capo1").IsActive());
    EXPECT_TRUE(Find("Tabs/Fight/Page/Street/Battle/Capo2").IsActive());
    // Both enemies of fight 1-1 walk in along their lanes.
    Node& enemy = Find("Tabs/Fight/Page/Street/Battle/Enemy2");
    ASSERT_TRUE(enemy.IsActive());
    // The campaign has moved on to fight 1-2, but the strip shows the one that was won, 1-1, with
    // its two enemies.
    EXPECT_FALSE(Find("Tabs/Fight/Page/Street/Battle/Enemy3").IsActive());
    const Vec2 start = enemy.Position();
    Frames(5);
    // The enemies walk to the left and downwards, so both coordinates fall.
    EXPECT_LT(enemy.Position().x, start.x);
    EXPECT_LT(enemy.Position().y, start.y);

    // A campaign fight hides the strip, and leaving it shows it again.
    ASSERT_TRUE(Fight().InitCigarFight());
    Frames(1);
    EXPECT_FALSE(Find("Tabs/Fight/Page/Street").IsActive());
    FightUI::instance().HomeButtonClick();
    Frames(1);
    EXPECT_TRUE(Find("Tabs/Fight/Page/Street").IsActive());
}

// The group waiting for the first fight is a shallow V, 180 apart, the middle figure the lowest and the largest.
TEST_F(FightScreen, TheFirstFightsGroupStandsInAShallowVWithTheMiddleLowestAndLargest) {
    const std::vector<Node*> figures = Find("Tabs/Fight/Page/Street/BeginGroup/Figures").Children();
    ASSERT_EQ(figures.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        // Steps away from the middle figure. For 0, 1 and 2 the height is -40, 20 and 80, and the
        // scale 1.2, 1.1 and 1.
        const int d = std::abs(2 - i);
        EXPECT_FLOAT_EQ(figures[i]->Position().x, 180.0f * (i - 2)) << i;
        EXPECT_NEAR(figures[i]->Position().y, 60.0f * d - 40, 1e-3f) << i;
        EXPECT_FLOAT_EQ(figures[i]->Scale().x, 1 + 0.2f * (1 - 0.5f * d)) << i;
    }
    EXPECT_LT(figures[2]->Position().y, figures[1]->Position().y);
    EXPECT_LT(figures[1]->Position().y, figures[0]->Position().y);
    EXPECT_GT(figures[2]->Scale().x, figures[1]->Scale().x);
}

// Before the first win the group of five stands where the battle will be, and the ladder offers the first fight; after
// it, the campaign's income per minute shows. Either way the places beside the fight button stand clear of it.
TEST_F(FightScreen, TheLaddersPlacesStandClearOfTheFightButtonBeforeAndAfterTheFirstWin) {
    // Compares the areas on the screen, since the places and the button hang under different
    // parents and their own positions can't be set against each other.
    const auto expectClear = [this](const std::string& button) {
        const Rect pressed = Find(button).ScreenBounds();
        for (const char* place : {"PreTwo", "PreOne", "NextOne", "NextTwo"}) {
            Node& slot = Find(std::string("Tabs/Fight/Page/Ladder/") + place);
            // A place that is switched off isn't drawn and may lie under the button; before the
            // first win this holds for the fights already passed.
            if (slot.IsActive()) {
                EXPECT_FALSE(slot.ScreenBounds().Overlaps(pressed)) << place << " and " << button;
            }
        }
    };
    // An empty holder would pass as active, so each one is checked for a figure inside it.
    for (const char* figure : {"1", "2", "3", "4", "5"})
        EXPECT_GT(Find(std::string("Tabs/Fight/Page/Street/BeginGroup/Figures/") + figure).ChildCount(), 0) << figure;
    ASSERT_TRUE(Find("Tabs/Fight/Page/Ladder/Begin").IsActive());
    EXPECT_FALSE(Find("Tabs/Fight/Page/Ladder/Income").IsActive()) << "no income before the first win";
    EXPECT_TRUE(Find("Tabs/Fight/Page/Ladder/NextOne").IsActive());
    expectClear("Tabs/Fight/Page/Ladder/Begin/BeginFightButton");

    WinTheFirstFight();
    ASSERT_TRUE(Find("Tabs/Fight/Page/Ladder/Next").IsActive());
    EXPECT_TRUE(Find("Tabs/Fight/Page/Ladder/Income").IsActive());
    EXPECT_TRUE(Find("Tabs/Fight/Page/Ladder/PreOne").IsActive());
    // The button after a win is another node than the one before it, so its area is measured anew.
    expectClear("Tabs/Fight/Page/Ladder/Next/CigarFightButton");
}

// Which street each kind of fight is fought on, and where a world fight's street stands.
TEST_F(FightScreen, EachFightShowsTheStreetOfItsKind) {
    const auto shown = [this](std::string_view panel) {
        std::vector<std::string> names;
        // A street keeps its own active flag while its panel is hidden, so the panel is asked
        // first; a hidden panel shows no street at all.
        if (!Find(panel).IsActive()) return names;
        for (Node* map : Find(panel).Children())
            if (map->IsActive()) names.push_back(map->Name());
        return names;
    };
    Game().CigarFight.CapoIds = {1, -1, -1, -1, -1};
    // The pairs give the saved map and the street expected for it; the number 7 falls back to
    // street 0.
    for (const auto& [mapId, expected] : {std::pair{2, "2"}, {0, "0"}, {7, "0"}}) {
        Game().CigarFight.MapId = static_cast<std::uint8_t>(mapId);
        ASSERT_TRUE(Fight().InitCigarFight());
        Frames(1);
        EXPECT_THAT(shown("Boards/FightScreen/Layer/Maps"), testing::ElementsAre(expected)) << mapId;
        EXPECT_FALSE(Find("Boards/FightScreen/Layer/WorldMaps").IsActive());
        FightUI::instance().HomeButtonClick();
        // No frame has passed since the leave: the street has to go with the click itself.
        EXPECT_FALSE(Find("Boards/FightScreen/Layer/Maps").IsActive());
    }
    // A take-over of business 4 at rank 3: (4 + 3) mod 3.
    Game().RankId = 3;
    Fight().InitTakeBusinessWithFight(4);
    Frames(1);
    EXPECT_THAT(shown("Boards/FightScreen/Layer/Maps"), testing::ElementsAre("1"));
    FightUI::instance().HomeButtonClick();

    tagConquerTheWorldFightMap& table = ConquerTheWorldConfig::instance().g_ConquerTheWorldConfig;
    table.m_MaxFightIDMap[3] = 2;
    table.m_FightMap[3][1] = {3, 1, CIGAR_REWARD, 21, 0.72f, 0.36f, 0, 0, {{101, 1, 1, 1, ET_Normal}}};
    table.m_FightMap[3][2] = {3, 2, CIGAR_REWARD, 21, -0.5f, -0.25f, 0, 0, {{101, 1, 1, 1, ET_Normal}}};
    Game().ConquerTheWorldData.Continents[3] = ContinentModel(3);
    // The second fight is the current one, so the street must take its place from the second row;
    // the first would put it at (72, 36).
    Game().ConquerTheWorldData.Continents[3].FightId = 2;
    ConquerTheWorldController::instance().CurContinentId = 3;
    Game().Managers[1].CurRatioHP_ConquerTheWorld = 1;
    Game().ConquerTheWorldData.CapoIds = {1, -1, -1, -1, -1};
    ASSERT_TRUE(Fight().InitConquerTheWorldFight());
    Frames(1);
    EXPECT_FALSE(Find("Boards/FightScreen/Layer/Maps").IsActive());
    EXPECT_THAT(shown("Boards/FightScreen/Layer/WorldMaps"), testing::ElementsAre("3"));
    const Vec2 at = Find("Boards/FightScreen/Layer/WorldMaps").Position();
    // A unit in the table is 100 on the canvas: -0.5 and -0.25 become -50 and -25.
    EXPECT_FLOAT_EQ(at.x, -50);
    EXPECT_FLOAT_EQ(at.y, -25);
    FightUI::instance().HomeButtonClick();
    EXPECT_FALSE(Find("Boards/FightScreen/Layer/WorldMaps").IsActive());
}

// The next fight's rewards stand 340 apart, centred, each moved by half of what its amount lacks of 210.
TEST_F(FightScreen, TheFightBoardsRewardsAreCentredByTheirAmounts) {
    constexpr int TWO_ITEMS = 2003;
    Config::instance().m_RewardConfig.m_RewardMap[TWO_ITEMS] = {
        TWO_ITEMS, RT_CigarFight, {{II_Cigar, 0}, {II_Cash, 50}}};
    for (const auto& [reward, shown] : {std::pair{CIGAR_REWARD, 1}, {TWO_ITEMS, 2}}) {
        // Changed in the table before the board is shown, which reads the next fight's reward as
        // it opens.
        CigarFightConfig::instance().m_CigarFightConfig.m_CigarFightMap[1][1].RewardId = reward;
        CigarFightBoard::instance().Show();
        Frames(4);
        const std::vector<Node*> slots = Find("Boards/CigarFight/Frame/Sheet/Rewards").Children();
        for (int index = 0; index < static_cast<int>(slots.size()); ++index) {
            // The board has a fixed set of slots; those beyond the number of items must be off,
            // and their places mean nothing.
            ASSERT_EQ(slots[index]->IsActive(), index < shown) << reward << " " << index;
            if (index >= shown) continue;
            const float width = slots[index]->Find<Text>("AmountText").MeasuredSize().x;
            // A text that hasn't been measured would have width 0 and make the next check compare
            // against a wrong shift.
            EXPECT_GT(width, 0);
            // One item has its base at 0, two have theirs at -170 and 170. An amount 150 wide then
            // moves its slot by (210 - 150) / 2 = 30 to the right.
            EXPECT_FLOAT_EQ(slots[index]->Position().x, (2 * index + 1 - shown) * 340 * 0.5f + (210 - width) * 0.5f)
                << reward << " " << index;
        }
        CigarFightBoard::instance().Hide();
    }
}

// An enemy card before a fight shows its boss mark whether it lives or, in the world, has fallen; after a fight it
// shows none. Before a fight the cards of a row stand 200 apart, after it 210.
TEST_F(FightScreen, AnEnemyCardKeepsTheBossMarkOfAFallenBossOfTheWorld) {
    // The row is made on its own here, so the cards can be put through states that no single fight
    // brings together.
    Node& row = Instantiate("Prefabs/Fights/EnemyRow", *scene_);
    Node& card = *row.Children().at(0);
    // The first four values go into the card; the three flags and the place are what it must show
    // for them.
    struct Case {
        std::uint8_t state, boss;
        EFightType type;
        float health;
        bool alive, bar, mark;
        float x;
    };
    // The fourth case is the odd one: a health of 0 doesn't mean dead outside the world, where
    // wounds aren't carried from fight to fight, so the card is alive and has no bar.
    for (const Case& c : {Case{EnemyInfoUI::PREPARE, 1, FT_ConquerTheWorld, 0, false, false, true, -200},
                          Case{EnemyInfoUI::PREPARE, 1, FT_ConquerTheWorld, 0.5f, true, true, true, -200},
                          Case{EnemyInfoUI::PREPARE, 0, FT_ConquerTheWorld, 0, false, false, false, -200},
                          Case{EnemyInfoUI::PREPARE, 1, FT_CigarFight, 0, true, false, true, -200},
                          Case{EnemyInfoUI::ALIVE, 1, FT_ConquerTheWorld, 0.5f, true, true, false, -210},
                          Case{EnemyInfoUI::DIE, 1, FT_ConquerTheWorld, 0, false, false, false, -210}}) {
        // The card is the first of three and so stands one step to the left of the middle, at -200
        // or -210.
        card.Get<EnemyInfoUI>().SetInfo(c.state, 101, 50, 0, 3, c.boss, c.type, c.health);
        Frames(1);
        // std::to_string writes the two bytes as numbers, where a stream would print them as
        // characters.
        const std::string at = std::to_string(c.state) + " boss " + std::to_string(c.boss) + " type " +
                               std::to_string(c.type) + " health " + std::to_string(c.health);
        EXPECT_EQ(card.Find("Alive").IsActive(), c.alive) << at;
        EXPECT_EQ(card.Find("Dead").IsActive(), !c.alive) << at;
        EXPECT_EQ(card.Find("Alive/HP").IsActive(), c.bar) << at;
        EXPECT_EQ(card.Find("Boss").IsActive(), c.mark) << at;
        EXPECT_FLOAT_EQ(card.Position().x, c.x) << at;
    }
}

// The line-up's list shows two whole rows of capos above the fight button, and its panel leaves every seat in sight.
TEST_F(FightScreen, TheLineUpShowsTwoWholeRowsOfCaposAboveTheFightButton) {
    // Twelve capos fill more than two rows of five, so the list has more to show than fits.
    for (int id = 7; id <= 12; ++id) AddCapo(id, 10);
    // A world fight counts the health left to each capo, so it is set to whole for them all. The
    // ids are already keys of the map, so the lookup adds nothing while the loop runs over it.
    for (const auto& [id, capo] : Game().Managers) Game().Managers[id].CurRatioHP_ConquerTheWorld = 1;
    tagConquerTheWorldFightMap& table = ConquerTheWorldConfig::instance().g_ConquerTheWorldConfig;
    table.m_MaxFightIDMap[1] = 1;
    table.m_FightMap[1][1] = {1, 1, CIGAR_REWARD, 21, 0, 0, 0, 0, {{101, 30, 1, 1, ET_Normal}}};
    Game().ConquerTheWorldData.Continents[1] = ContinentModel(1);
    ConquerTheWorldController::instance().CurContinentId = 1;
    Game().ConquerTheWorldData.CapoIds = {-1, -1, -1, -1, -1};
    ASSERT_TRUE(Fight().InitConquerTheWorldFight());
    // Once the camera has zoomed in.
    Frames(6);
    const Rect list = Find("Boards/FightScreen/Layer/Bottom/Capos").ScreenBounds();
    const std::vector<Node*> tiles = Find("Boards/FightScreen/Layer/Bottom/Capos/Content").Children();
    ASSERT_EQ(tiles.size(), 12u);
    // Only the ten tiles of the first two rows must be in sight; the last two may lie below the
    // edge of the list.
    for (int tile = 0; tile < 10; ++tile) {
        const Rect shown = tiles[tile]->ScreenBounds();
        // Lower left and upper right corner inside the list mean that the whole tile is.
        EXPECT_TRUE(list.Contains(shown.Min) && list.Contains(shown.Max)) << "tile " << tile;
    }
    EXPECT_FALSE(list.Overlaps(Find("Boards/FightScreen/Layer/Bottom/FightButton").ScreenBounds()));
    const float panelTop = Find("Boards/FightScreen/Layer/Bottom").ScreenBounds().Max.y;
    for (int seat = 1; seat <= 5; ++seat) {
        const Rect marker = Find("Boards/FightScreen/Layer/Field/Seat" + std::to_string(seat)).ScreenBounds();
        // Screen bounds have y upwards, so the marker's lowest edge has to be above the top edge
        // of the panel.
        EXPECT_GT(marker.Min.y, panelTop) << "seat " << seat;
    }
}

// A campaign win that offers the video, at 100 cigars and a multiplier of 2.
struct VideoClaim : FightScreen {
    // The fight is played to its end here, so each test begins in front of the victory board. The
    // checks are EXPECT because a fatal ASSERT can't be used in a constructor.
    VideoClaim() {
        Scene::instance().Root().CreateChild("Driver").Add<SceneMain>();
        RewardedVideoManager::instance().Init();
        Game().CigarFight.CapoIds = {1, -1, -1, -1, -1};
        EXPECT_TRUE(Fight().InitCigarFight());
        Frames(1);
        Tap("Boards/FightScreen/Layer/Bottom/FightButton");
        Play(0.1f);
        EXPECT_EQ(Fight().m_MatchState, FightHandler::WIN);
        // Set after the win and before the board appears, as the board chooses between the plain
        // claim and the one with the video when it opens.
        Fight().bClaimx2 = true;
        Fight().fClaimx2Multi = 2;
        Frames(40);
        EXPECT_TRUE(Find("Boards/Victory/Frame/Sheet/ClaimWithAds").IsActive());
    }
    // Queues what the video service would report, in that order, has the manager hand it on, and
    // gives the boards three frames to act on it.
    void Watch(std::initializer_list<AdEvent::Kind> events) {
        for (const AdEvent::Kind kind : events) platform.Videos.Events.push_back({kind});
        RewardedVideoManager::instance().Pump();
        Frames(3);
    }
    bool Reported() const {
        // Exactly one such line: a video reported twice fails this as well as one not reported.
        return std::ranges::count(platform.Events.Lines(), "analytics Watch_Video Watch_Video=x2FightEnergy") == 1;
    }
    static constexpr const char* VIDEO = "Boards/Victory/Frame/Sheet/ClaimWithAds/Claimx2WithAdsButton";
};

TEST_F(VideoClaim, AWatchedVideoPaysTheRewardTimesOnePlusTheMultiplierOnce) {
    platform.Videos.Ready = true;
    Tap(VIDEO);
    // The tap only starts the video; until its events arrive, nothing is paid and the board stays.
    EXPECT_EQ(GameHandler::instance().CurrentCigar, 0);
    EXPECT_TRUE(VictoryFightUI::instance().IsShown());
    Watch({AdEvent::Kind::Opened, AdEvent::Kind::Rewarded, AdEvent::Kind::Closed});
    EXPECT_FALSE(VictoryFightUI::instance().IsShown());
    EXPECT_FALSE(Find("Boards/FightScreen/Layer").IsActive());
    // The reward of 100 is paid 1 + 2 = 3 times over; the multiplier is added to the plain reward
    // and doesn't replace it.
    EXPECT_EQ(GameHandler::instance().CurrentCigar, 300);
    EXPECT_TRUE(Reported());
    EXPECT_TRUE(BackSystem::Instance().IsBackAvailble());
    // A plain claim after the video pays nothing more.
    FightUI::instance().ClaimReward(1);
    EXPECT_EQ(GameHandler::instance().CurrentCigar, 300);
}

TEST_F(VideoClaim, WithoutAWatchedVideoTheBoardStaysAndThePlainClaimPaysOnce) {
    platform.Videos.Ready = false;
    Tap(VIDEO);
    Frames(3);
    EXPECT_TRUE(VictoryFightUI::instance().IsShown());
    // With no video ready, the service isn't even asked to show one.
    EXPECT_THAT(platform.Videos.Calls, testing::Not(testing::Contains("show DefaultRewardedVideo")));
    // A video closed before its end pays nothing either.
    platform.Videos.Ready = true;
    Tap(VIDEO);
    // There is no Rewarded event between opening and closing, and that event is what earns the
    // reward.
    Watch({AdEvent::Kind::Opened, AdEvent::Kind::Closed});
    EXPECT_TRUE(VictoryFightUI::instance().IsShown());
    EXPECT_EQ(GameHandler::instance().CurrentCigar, 0);
    EXPECT_FALSE(Reported());
    Tap("Boards/Victory/Frame/Sheet/ClaimWithAds/ClaimNoAdsButton");
    // The plain reward alone: the two attempts before it have neither used it up nor added to it.
    EXPECT_EQ(GameHandler::instance().CurrentCigar, 100);
}

TEST_F(FightScreen, TheStreetBehindTheBattleScrollsDownTheLanesAndJoinsAPeriodOn) {
    EXPECT_FALSE(Find("Tabs/Fight/Page/Street/Maps").IsActive());
    WinTheFirstFight();
    ASSERT_TRUE(Find("Tabs/Fight/Page/Street/Maps").IsActive());
    Node& first = Find("Tabs/Fight/Page/Street/Maps/Map1");
    Node& second = Find("Tabs/Fight/Page/Street/Maps/Map2");
    // 0.4 of the enemies' walk of 0.6 lane steps (173, 84) a second.
    const Vec2 start = first.Position();
    Frames(10);
    // 0.4 * 0.6 = 0.24 lane steps a second, so ten frames move the street by 0.24 * 173 = 41.52 to
    // the left and 0.24 * 84 = 20.16 down.
    EXPECT_NEAR(first.Position().x - start.x, -41.52f, 0.01f);
    EXPECT_NEAR(first.Position().y - start.y, -20.16f, 0.01f);
    // Whatever has passed, the copies stay one period (832, 404) apart, each in turn ahead of the other.
    bool jumped = false;
    // A minute takes the street 60 * 41.52 = 2491 along, almost three periods, so the first copy
    // has to be moved ahead at least once.
    for (int second_ = 0; second_ < 60; ++second_) {
        const float before = first.Position().x;
        Frames(10);
        // The street runs to the left, so x can only grow when the copy is put back in front of
        // the other.
        jumped = jumped || first.Position().x > before;
        const Vec2 gap = first.Position() - second.Position();
        // Either copy may be the one ahead, so the gap is turned to point to the right before it
        // is measured.
        const Vec2 period = gap.x > 0 ? gap : -gap;
        EXPECT_NEAR(period.x, 832, 0.5f);
        EXPECT_NEAR(period.y, 404, 0.5f);
        // One copy must have its middle to the right of the strip's middle, or the street would
        // run out on that side.
        EXPECT_GT(std::max(first.Position().x, second.Position().x), 0);
    }
    EXPECT_TRUE(jumped);
}

// In every lane the enemy falls inside the strip, in full, on seeds drawn anew. A figure is 250 tall at a scale of
// 0.46, standing on its feet.
TEST_F(FightScreen, TheStreetBattlesEnemiesFallInSightInEveryLane) {
    // The row of fight 1-1 gets five enemies, one for each lane, in place of its two.
    std::vector<tagEnemy>& row = CigarFightConfig::instance().m_CigarFightConfig.m_CigarFightMap[1][1].EnemyVec;
    row.clear();
    for (int enemy = 101; enemy <= 105; ++enemy) row.push_back({enemy, 1, 1, 1, ET_Normal});
    // Standing at fight 2 makes fight 1 the last one won, and the strip takes its enemies from
    // there.
    Game().CigarFight.FightId = 2;
    Game().CigarFight.PreCigarFightCapoIds = {1, 2, 3, 4, 5};
    const Vec2 half = Find("Tabs/Fight/Page/Street").Size() * 0.5f;
    // Positions in the strip are counted from its middle, so it reaches half its size to each
    // side.
    const Rect strip{-half, half};
    std::random_device device;
    for (int draw = 0; draw < 3; ++draw) {
        const std::uint64_t seed = device();
        // The trace puts the seed into a failure's message, so that the same draw can be run
        // again.
        SCOPED_TRACE("seed " + std::to_string(seed));
        // The generator is replaced before the load is announced, because the battle set up by
        // that event draws from it.
        Random::Generator() = RandomGenerator(seed);
        PersistData::OnLoadDataComplete();
        Frames(1);
        Lanes<int> falls{};
        Lanes<bool> falling{};
        // 25 seconds, long enough for each lane to see its enemy fall at least twice.
        for (int frame = 0; frame < 250; ++frame) {
            Frames(1);
            for (int lane = 0; lane < LANE_COUNT; ++lane) {
                Node& holder = Find("Tabs/Fight/Page/Street/Battle/Enemy" + std::to_string(lane + 1));
                Node& figure = *holder.Children().at(0);
                const bool dying = figure.Get<SkeletonAnimation>().GetCurrent(0)->AnimationName() ==
                                   figure.Get<FighterAnimationController>().dieAnimationName;
                // Only the first frame of a fall counts. The flag stays up while the animation
                // runs and drops when another one starts, so one death isn't counted again in each
                // frame.
                if (dying && !falling[lane]) {
                    ++falls[lane];
                    const Vec2 feet = holder.Position();
                    // A box 80 wide and 250 * 0.46 = 115 high, standing on the feet, must lie
                    // wholly inside the strip.
                    EXPECT_TRUE(strip.Contains(feet - Vec2{40, 0}) && strip.Contains(feet + Vec2{40, 250 * 0.46f}))
                        << "lane " << lane << " falls at " << feet.x << ", " << feet.y;
                }
                falling[lane] = dying;
            }
        }
        // Two falls show that a lane gets a new enemy after the first and that this one falls in
        // sight too.
        for (int lane = 0; lane < LANE_COUNT; ++lane) EXPECT_GE(falls[lane], 2) << "lane " << lane;
    }
}

TEST_F(FightScreen, TheStreetBattleTakesUpTheSavedCampaignOnceItIsRead) {
    // The tab was built on a campaign without a win, so it starts with the waiting group.
    ASSERT_TRUE(Find("Tabs/Fight/Page/Street/BeginGroup").IsActive());
    Game().CigarFight.FightId = 3;
    Game().CigarFight.PreCigarFightCapoIds = {4, -1, -1, -1, 2};
    // Raised by hand after the save has been changed; the strip goes by this event and not by
    // looking at the save in each frame.
    PersistData::OnLoadDataComplete();
    Frames(1);
    EXPECT_FALSE(Find("Tabs/Fight/Page/Street/BeginGroup").IsActive());
    EXPECT_TRUE(Find("Tabs/Fight/Page/Street/Maps").IsActive());
    // The squad fills seats 1 and 5, so the lanes between them stay empty. The figures follow the
    // seats and not the capos' ids, 4 and 2.
    EXPECT_TRUE(Find("Tabs/Fight/Page/Street/Battle/Capo1").IsActive());
    EXPECT_FALSE(Find("Tabs/Fight/Page/Street/Battle/Capo2").IsActive());
    EXPECT_TRUE(Find("Tabs/Fight/Page/Street/Battle/Capo5").IsActive());
    // Fight 1-2, the last won, has one enemy.
    EXPECT_TRUE(Find("Tabs/Fight/Page/Street/Battle/Enemy1").IsActive());
    EXPECT_FALSE(Find("Tabs/Fight/Page/Street/Battle/Enemy2").IsActive());
}

}  // namespace
}  // namespace ostrel
