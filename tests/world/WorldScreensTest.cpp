/*
 * Plays the world map and its boards without a window: tests push taps and back keys as window
 * events, step the game in frames of 0.1 s, and read which nodes are active and what texts, fills
 * and sprites they carry. The fixture builds a scene from the shipped prefabs over its own table
 * of continents. A test prepares its case by writing the saved game or the controller's fields
 * straight, then opens a board that reads them. Where the state changes behind an open board, the
 * test raises the event that redraws it or checks how the board copes. The controller, the saved
 * game and the handlers are singletons, so tests and boards see the same state.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>

#include "backends/headless/HeadlessPlatform.h"
#include "backends/host/Resources.h"
#include "backends/sdl/SdlDisplay.h"
#include "backends/sdl/SdlFonts.h"
#include "engine/Engine.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/capos/ui/CapoPanelUI.h"
#include "game/core/config/Config.h"
#include "game/core/config/ConstValue.h"
#include "game/core/framework/BackSystem.h"
#include "game/core/framework/LocalizeManager.h"
#include "game/core/framework/NumberFormat.h"
#include "game/core/framework/TimeUtil.h"
#include "game/core/hub/GameHandler.h"
#include "game/core/hub/SceneMain.h"
#include "game/core/state/PersistData.h"
#include "game/fights/FightHandler.h"
#include "game/shop/RewardedVideoManager.h"
#include "game/world/CTWBoosterController.h"
#include "game/world/ConquerTheWorldConfig.h"
#include "game/world/ConquerTheWorldController.h"
#include "game/world/ui/BoosterScreens.h"
#include "game/world/ui/SquadCapoDetailUI.h"
#include "platform/Window.h"

namespace ostrel {
namespace {

// Africa opens at rank 5 with a first fight of six enemies, Oceania at rank 7, Asia at rank 9.
constexpr const char* CONTINENTS = R"(<World>
  <Continent ID="1" MaxFightID="3" Name="Africa" LevelIncomeTribute="1" MaxIdleTimeInHourTribute="8" RankUnlock="5">
    <Fight ID="1" RewardID="2101" LCI="2" PosX="0" PosY="0" PosUIX="-100" PosUIY="0">
      <Enemy ID="101" Level="3" Star="1" Rarity="1"/>
      <Enemy ID="102" Level="3" Star="1" Rarity="1"/>
      <Enemy ID="103" Level="3" Star="1" Rarity="1"/>
      <Enemy ID="104" Level="3" Star="1" Rarity="1"/>
      <Enemy ID="105" Level="3" Star="1" Rarity="1" Boss="1"/>
      <Enemy ID="106" Level="9" Star="1" Rarity="1"/>
    </Fight>
    <Fight ID="2" RewardID="2101" LCI="2" PosX="0" PosY="0" PosUIX="0" PosUIY="0"/>
    <Fight ID="3" RewardID="2101" LCI="2" PosX="0" PosY="0" PosUIX="100" PosUIY="0"/>
  </Continent>
  <Continent ID="2" MaxFightID="3" Name="Oceania" LevelIncomeTribute="2" MaxIdleTimeInHourTribute="8" RankUnlock="7"/>
  <Continent ID="3" MaxFightID="3" Name="Asia" LevelIncomeTribute="2" MaxIdleTimeInHourTribute="8" RankUnlock="9"/>
</World>)";

// The world map and its boards from the shipped prefabs and pictures, over a saved game at rank 5.
class WorldScreensTest : public testing::Test {
protected:
    // The order matters: resources go in before the Init calls and the Instantiate that read them,
    // the configs are read before the continents are made from them, and the boards come last,
    // over a state that is ready. Sunburst and Sparkles are replaced by empty nodes, so these two
    // effects add nothing to the boards.
    WorldScreensTest() {
        platform.Disk.SetResource("XmlConfigs/ConquerTheWorldConfig.xml", CONTINENTS);
        platform.Disk.SetResource("Prefabs/Kit/Sunburst.xml", "<Node/>");
        platform.Disk.SetResource("Prefabs/Kit/Sparkles.xml", "<Node/>");
        Node& state = Scene::instance().Root().CreateChild("State");
        state.SetActive(false);
        state.Add<PersistData>();
        state.Add<SceneMain>();
        Config::instance().Init();
        ConquerTheWorldConfig::instance().Init();
        Game().RankId = 5;
        World().InitContinents();
        Rules().Init(TimeUtil::Now());
        // Puts the daily refresh an hour of game time away, 36,000 frames, so that no test meets
        // it unasked. The tests of midnight set 0.05 instead, less than one frame.
        Rules().fTimerWaitRefresh = 3600;
        Rules().CheckUnlockNewContinent();
        platform.Disk.SetResource("Prefabs/WorldCase.xml", R"(<Node>
            <BackSystem name="BackSystem"/>
            <Canvas name="Boards" layer="Popup">
              <Capos.Squad/>
              <World.Map/>
              <World.Details/>
              <World.Enemies/>
              <World.PickBooster/>
              <World.Boosters/>
              <World.VideoBooster/>
              <World.BlackMarket/>
              <World.ConfirmBuy/>
              <World.CapoDetail/>
              <World.Tribute/>
              <World.Rules/>
            </Canvas>
        </Node>)");
        // This node is where Find starts, so paths are relative to it. The one frame after it lets
        // the new boards run once before a test touches them.
        scene_ = &Instantiate("Prefabs/WorldCase", Scene::instance().Root());
        Frames(1);
    }
    // Faults in the content that the platform noted during a test fail that test, even when its
    // own expectations held. A prefab with a mistake is thus caught by whichever test loads it.
    ~WorldScreensTest() override {
        for (const std::string& line : platform.ContentFaults) ADD_FAILURE() << line;
    }

    // These shortcuts give references to the live state, not copies: what a test writes through
    // them is what the controller and the boards read next. Continent needs an id that the table
    // holds, since it follows the found pointer unchecked.
    static GameDataModel& Game() { return PersistData::instance().GameData; }
    static ConquerTheWorldModel& World() { return Game().ConquerTheWorldData; }
    static ContinentModel& Continent(int id) { return *World().Continents.Find(id); }
    static ConquerTheWorldController& Rules() { return ConquerTheWorldController::instance(); }
    // An owned capo of the squad, rare, of one star and level 1, with that share of his health today.
    static ManagerModel& SquadCapo(int id, float health) {
        ManagerModel& capo = Game().Managers[id];
        capo.ManagerId = id;
        capo.Unlocked = true;
        capo.RarityType = capo.Star = capo.MaxStar = 1;
        capo.Level = capo.MaxLevel = 1;
        capo.CurRatioHP_ConquerTheWorld = health;
        return capo;
    }

    // Ten frames are one second of game time. The controller is updated by hand after each engine
    // frame, so a change that its Update makes in the last frame has not yet been through an
    // engine frame when the test looks.
    void Frames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            engine->Frame(0.1f);
            Rules().Update();
        }
    }
    // A path may begin below the top: "Continents/Africa" and "Capo_1" are found although they lie
    // deep inside the boards. Names that several boards share, such as Frame or Sheet, therefore
    // need the board's name before them.
    Node& Find(std::string_view path) const { return scene_->Find(path); }
    bool Shown(std::string_view path) const { return Find(path).IsActive(); }
    std::string TextOf(std::string_view path) const { return Find(path).Get<Text>().PlainText(); }
    // Press and release each get a frame of their own, so a tap costs 0.2 s of game time. Count
    // that in when a test depends on a timer or an animation.
    void Tap(std::string_view path) {
        const Vec2 at = Find(path).ScreenBounds().Centre();
        for (const auto kind : {WindowEvent::Kind::PointerDown, WindowEvent::Kind::PointerUp}) {
            // Scene bounds are measured from the middle of the screen with y upwards, window
            // events from the top left corner with y downwards. A node centred at (100, 50) is
            // tapped 100 right of the middle and 50 above it, at (width / 2 + 100, height / 2 -
            // 50).
            platform.Input.Push({kind, at.x + SCREEN_SIZE.x / 2, SCREEN_SIZE.y / 2 - at.y});
            Frames(1);
        }
    }
    void Back() {
        platform.Input.Push({WindowEvent::Kind::Back});
        Frames(1);
    }
    void OpenMap() {
        Rules().Enter();
        Frames(4);
    }
    // The groups of a continent on the map that are shown.
    std::vector<std::string> StateOf(std::string_view continent) const {
        // The names come in the order of the list below, not of the scene, so a test can compare
        // them with ElementsAre. Such a comparison also proves that the other groups are hidden.
        std::vector<std::string> shown;
        for (const char* group : {"LockGO", "RankUnlockGO", "FightingGO", "ColonyGO", "TributeGO"})
            if (Find(std::string("Continents/") + std::string(continent) + "/" + group).IsActive())
                shown.push_back(group);
        return shown;
    }

    // With OSTREL_WORLD_SHOTS naming a folder, the boards are drawn as a player sees them, into that folder.
    void Shot(const std::string& name) {
        // Without the variable there is no display and this does nothing. It steps no time either
        // way, so a shot can stand between two timed steps without moving them.
        if (!display_) return;
        display_->Present(engine->BuildFrame());
        display_->Snapshot(std::string(std::getenv("OSTREL_WORLD_SHOTS")) + "/" + name + ".png");
    }

    // The order of these members is part of the setup. They are built from the top down, so the
    // display and the fonts are attached to the platform before the engine is built over it, and
    // they are destroyed from the bottom up, so the engine goes while all of them still live.
    HeadlessPlatform platform;
    std::unique_ptr<SdlDisplay> display_ = Pictures();
    std::unique_ptr<SdlFonts> fonts_ = display_ ? std::make_unique<SdlFonts>(display_.get()) : nullptr;
    // Kept for its initializer alone, which runs Attach at the one right moment, after the fonts
    // and before the engine.
    bool attached_ = Attach();
    std::optional<Engine> engine{std::in_place, platform};
    Node* scene_ = nullptr;

private:
    static std::unique_ptr<SdlDisplay> Pictures() {
        return std::getenv("OSTREL_WORLD_SHOTS") ? std::make_unique<SdlDisplay>(SdlDisplay::Options{540, 960, true})
                                                 : nullptr;
    }
    bool Attach() {
        if (!display_) return false;
        platform.canvas = display_.get();
        platform.fonts = fonts_.get();
        return true;
    }
};

using testing::ElementsAre;

TEST_F(WorldScreensTest, TheMapDrawsEachContinentAsLockedFoughtOrHeld) {
    OpenMap();
    ASSERT_TRUE(Shown("Boards/World/Frame/Map"));
    EXPECT_THAT(StateOf("Africa"), ElementsAre("FightingGO"));
    EXPECT_THAT(StateOf("Oceania"), ElementsAre("LockGO", "RankUnlockGO"));
    EXPECT_EQ(TextOf("Continents/Oceania/RankUnlockGO/Label"), "Rank 7");
    EXPECT_THAT(StateOf("Asia"), ElementsAre("LockGO"));
    EXPECT_THAT(StateOf("Super"), ElementsAre("LockGO"));  // Beyond the table.
    for (const char* locked : {"Oceania", "Asia", "Super"})
        EXPECT_TRUE(Find(std::string("Continents/") + locked + "/LockGO").IsGrey()) << locked;
    Shot("world-map-first");

    // Africa falls with the rank below Oceania's: Oceania is the frontier, still locked.
    Rules().CurContinentId = 1;
    // Fight 3 is Africa's MaxFightID, so the step after it has no fight to go to and makes the
    // continent a colony. CurContinentId above tells the controller which continent the step is
    // for.
    Continent(1).FightId = 3;
    Rules().IncrementConquerTheWorldFightId();
    EXPECT_THAT(StateOf("Africa"), ElementsAre("ColonyGO", "TributeGO"));
    EXPECT_EQ(TextOf("Continents/Africa/TributeGO/IncomeText"), "+0");
    // A new colony's bar shows a sliver of 0.02 and not 0, although the amount beside it reads +0.
    EXPECT_FLOAT_EQ(Find("Continents/Africa/TributeGO/Bar/Fill").Get<Image>().FillAmount(), 0.02f);
    EXPECT_THAT(StateOf("Oceania"), ElementsAre("LockGO", "RankUnlockGO"));
    // Nothing gathered: the claim opens no board.
    Tap("Continents/Africa/TributeGO/ClaimTributeButton");
    EXPECT_FALSE(Shown("Boards/Tribute"));

    struct Case {
        double cigars;
        std::string shown;
    };
    // The two sides of the change from full digits to the short format. 999,999.7 must be cut to
    // 999,999: rounded, it would read as a million while still below the limit.
    for (const Case& c : {Case{999'999.7, "+999,999"}, Case{1'000'000, "+" + NumberFormat::Default(1'000'000)}}) {
        Continent(1).TotalIncome = c.cigars;
        // TotalIncome was written past the controller, so the event is raised by hand to make the
        // map read it again.
        ConquerTheWorldController::OnUpdateIncomeTributeColonyEvent();
        EXPECT_EQ(TextOf("Continents/Africa/TributeGO/IncomeText"), c.shown);
    }

    Shot("world-map-colony");
    Rules().CurContinentId = 1;
    Tap("Continents/Africa/ColonyGO/ColonyButton");
    Frames(4);
    Shot("world-continent-conquered");
    Back();
    // Rank 7 is Oceania's RankUnlock, so it opens for fights and the plate with the needed rank
    // moves on to Asia, which needs 9. Of the locked continents just the next one in line carries
    // that plate.
    Game().RankId = 7;
    Rules().CheckUnlockNewContinent();
    ConquerTheWorldController::OnUpdateContinent();
    EXPECT_THAT(StateOf("Oceania"), ElementsAre("FightingGO"));
    EXPECT_THAT(StateOf("Asia"), ElementsAre("LockGO", "RankUnlockGO"));
}

// The mark of the next fight turns once in 4 s and pulses; put away with the map it stands still, and it goes on from
// there when the map comes back.
TEST_F(WorldScreensTest, AContinentsMarkerPausesWithTheMapAndGoesOnFromWhereItStood) {
    OpenMap();
    const Node& marker = Find("Continents/Africa/FightingGO/PointEffectImage");
    const float opened = marker.Rotation();
    // One second is a quarter of the 4 s turn, so the angle falls by 90 degrees. The margin of 1
    // leaves room for the rounding of ten added steps.
    Frames(10);
    const float turned = marker.Rotation();
    EXPECT_NEAR(turned, opened - 90, 1);
    Node& africa = Find("Continents/Africa");
    africa.SetActive(false);
    Frames(10);
    africa.SetActive(true);
    // Read before another frame runs. A mark that took its angle from the running clock would have
    // jumped a further 90 degrees during the second that it was hidden.
    EXPECT_FLOAT_EQ(marker.Rotation(), turned);
    Frames(10);
    EXPECT_NEAR(marker.Rotation(), turned - 90, 1);
    // A redraw of the map leaves it turning where it stands.
    const float before = marker.Rotation();
    ConquerTheWorldController::OnUpdateContinent();
    EXPECT_FLOAT_EQ(marker.Rotation(), before);
}

TEST_F(WorldScreensTest, TheEnemyBoardShowsTheFiveWhoFightWithTheHealthTheyKept) {
    OpenMap();
    // One entry for each of the five who fight: the second has half his health and the third none.
    // The third card must still be shown, with an empty bar.
    Continent(1).CurRatioHPEnemy = {1, 0.5f, 0, 1, 1};
    // Cleared so that the reward compared below can come only from opening the fight's board, not
    // from an earlier value.
    Rules().blitzCoinReward = 0;
    Tap("Continents/Africa/FightingGO/FightButton");
    ASSERT_TRUE(Shown("Boards/ContinentDetails"));
    EXPECT_EQ(Rules().CurContinentId, 1);
    EXPECT_EQ(Find("Boards/ContinentDetails/Points").Children().size(), 3u);
    EXPECT_TRUE(Shown("Points/Fight1/FightingGO"));
    EXPECT_TRUE(Shown("Points/Fight2/LockGO"));
    Tap("Points/Fight1/FightingGO/FightingButton");
    ASSERT_TRUE(Shown("Boards/ContinentEnemies"));
    EXPECT_EQ(Rules().GetBlitzCoinReward(), Rules().GetBlitzCoinsOfFight(1, 1));
    EXPECT_EQ(Find("Boards/ContinentEnemies/Frame/TitlePlate/TitleText").Get<Text>().GetText(), "Africa - Fight 1/3");

    const std::vector<Node*> cards = Find("Boards/ContinentEnemies/Enemies").Children();
    ASSERT_EQ(cards.size(), 5u);
    for (Node* card : cards) EXPECT_TRUE(card->IsActive());
    // Laid out as a row of five, the sixth enemy left out.
    EXPECT_FLOAT_EQ(cards[0]->Position().x, -cards[4]->Position().x);
    EXPECT_FLOAT_EQ(cards[2]->Position().x, 0);
    EXPECT_FLOAT_EQ(cards[1]->Find("Alive/HP/Fill").Get<Image>().FillAmount(), 0.5f);
    EXPECT_FLOAT_EQ(cards[2]->Find("Alive/HP/Fill").Get<Image>().FillAmount(), 0);
}

TEST_F(WorldScreensTest, MidnightClosesTheBoardsOfYesterdaysFights) {
    OpenMap();
    // A fight other than the first, so that the return to fight 1 at midnight can be seen.
    Continent(1).FightId = 2;
    Tap("Continents/Africa/FightingGO/FightButton");
    Tap("Points/Fight2/FightingGO/FightingButton");
    ASSERT_TRUE(Shown("Boards/ContinentEnemies"));
    // Set after the taps, because each tap runs two frames and the refresh would otherwise come
    // before the boards are open.
    Rules().fTimerWaitRefresh = 0.05;
    Frames(2);
    EXPECT_EQ(Continent(1).FightId, 1);
    EXPECT_FALSE(Shown("Boards/ContinentEnemies"));
    EXPECT_FALSE(Shown("Boards/ContinentDetails"));
    EXPECT_TRUE(Shown("Boards/World/Frame/Map"));
    // The timer held 0.05 just before, so more than an hour means that the refresh has set it
    // anew.
    EXPECT_GT(Rules().fTimerWaitRefresh, 3600);
    // The back key has nothing of theirs left to close: it closes the map.
    Back();
    Frames(4);
    EXPECT_FALSE(Shown("Boards/World"));
}

// Midnight makes the whole squad whole again: a hurt capo's details close with the squad, and a heal, from a board
// drawn before the capo was made whole or called straight, spends none of the day's heal videos on him.
TEST_F(WorldScreensTest, MidnightClosesACaposDetailsAndNoHealIsSpentOnAWholeCapo) {
    ManagerModel& capo = SquadCapo(1, 0.5f);
    Rules().numberHealCapoRemain = 6;
    OpenMap();
    CapoPanelUI::instance().Show();
    Frames(4);
    Tap("Capo_1");
    Frames(4);
    ASSERT_TRUE(Shown("SquadCapoDetail/Frame/Sheet/HealButton"));
    Rules().fTimerWaitRefresh = 0.05;
    Frames(2);
    EXPECT_EQ(capo.CurRatioHP_ConquerTheWorld, 1);
    EXPECT_FALSE(Shown("Boards/SquadCapoDetail"));
    // The squad slides away in 0.32 s.
    EXPECT_FALSE(CapoPanelUI::instance().IsShown());
    // Four frames are 0.4 s, enough for the slide of 0.32 s to end and the board to be put away.
    Frames(4);
    EXPECT_FALSE(Shown("Boards/Squad"));
    EXPECT_TRUE(Shown("Boards/World/Frame/Map"));

    // A board left over from before, with a video ready: its heal asks for no video and spends nothing.
    capo.CurRatioHP_ConquerTheWorld = 0.5f;
    Rules().ShowDetailCapo(1, false);
    Frames(4);
    ASSERT_TRUE(Shown("SquadCapoDetail/Frame/Sheet/HealButton"));
    // The capo is made whole behind the open board, which was drawn for a hurt one and still
    // offers the button.
    capo.CurRatioHP_ConquerTheWorld = 1;
    // With no video to show, the count of 0 below would hold whatever the board did, so one is
    // made ready.
    platform.Videos.Ready = true;
    RewardedVideoManager::instance().Init();
    Tap("SquadCapoDetail/Frame/Sheet/HealButton");
    Frames(4);
    EXPECT_EQ(std::ranges::count(platform.Videos.Calls, "show DefaultRewardedVideo"), 0);
    EXPECT_EQ(Rules().numberHealCapoRemain, 6);
    // This call goes past the board, so the controller itself must refuse a capo of full health
    // and leave the count at 6.
    Rules().HealCapo(1);
    EXPECT_EQ(Rules().numberHealCapoRemain, 6);
    EXPECT_EQ(capo.CurRatioHP_ConquerTheWorld, 1);
    Back();
    EXPECT_FALSE(Shown("Boards/SquadCapoDetail"));

    // The back key has nothing of the squad's left to close: it closes the map.
    Back();
    Frames(4);
    EXPECT_FALSE(Shown("Boards/World"));
}

TEST_F(WorldScreensTest, TheBackKeyLeavesAPickOrATributeOpenOverTheMap) {
    OpenMap();
    Rules().ShowPickBooster(true);
    Frames(4);
    ASSERT_TRUE(Shown("Boards/PickBooster"));
    // A copy, so that the comparison after the pick does not depend on what the controller does
    // with its list.
    const std::vector<std::uint8_t> pick = CTWBoosterController::instance().ListPickBoosters;
    ASSERT_EQ(pick.size(), 3u);
    // The middle card is chosen from the start, so there is a choice even before a tap. Tapping
    // another card moves the choice: one card is marked at a time.
    EXPECT_TRUE(Shown("Cards/Card1/ChooseImage"));
    EXPECT_FALSE(Shown("Cards/Card0/ChooseImage"));
    // Two presses, since the second would reach the map if the first had closed the pick.
    Back();
    Back();
    EXPECT_TRUE(Shown("Boards/PickBooster"));
    EXPECT_TRUE(Shown("Boards/World/Frame/Map"));
    Tap("Cards/Card0");
    EXPECT_TRUE(Shown("Cards/Card0/ChooseImage"));
    EXPECT_FALSE(Shown("Cards/Card1/ChooseImage"));
    Tap("Boards/PickBooster/Frame/Sheet/PickButton");
    EXPECT_FALSE(Shown("Boards/PickBooster"));
    EXPECT_THAT(World().Boosters, ElementsAre(pick[0]));

    ContinentModel& colony = Continent(1);
    colony.IsColony = true;
    colony.MaxTimer = 8 * 3600;
    // Two hours of eight give the bar 7200 / 28800 = 0.25. The income of 50.5 pays 50: cigars are
    // handed out whole.
    colony.CurrentTimer = 2 * 3600;
    colony.TotalIncome = 50.5;
    GameHandler::instance().CurrentCigar = 0;
    Rules().ClaimTribute(1);
    Frames(2);
    ASSERT_TRUE(Shown("Boards/Tribute"));
    EXPECT_EQ(GameHandler::instance().CurrentCigar, 50);
    Frames(20);
    Shot("world-tribute");
    Back();
    EXPECT_TRUE(Shown("Boards/Tribute"));
    EXPECT_TRUE(Shown("Boards/World/Frame/Map"));
    EXPECT_FLOAT_EQ(Find("Boards/Tribute/Frame/Sheet/Bar/Fill").Get<Image>().FillAmount(), 0.25f);
    // Its title follows a change of language while it is open.
    for (const char* file : {"XmlConfigs/Language10.xml", "XmlConfigs/Language14.xml"})
        platform.Disk.SetResource(file, *Resources::Read(file));
    LocalizeManager::Instance().ChangeLanguage(10);
    Frames(1);
    EXPECT_EQ(TextOf("Boards/Tribute/Frame/TitlePlate/TitleText"), "Africa's Tribute");
    LocalizeManager::Instance().ChangeLanguage(14);
    Frames(1);
    EXPECT_EQ(TextOf("Boards/Tribute/Frame/TitlePlate/TitleText"), "Africa's Tribut");
    Tap("Boards/Tribute/Frame/Sheet/CollectButton");
    EXPECT_FALSE(Shown("Boards/Tribute"));

    // With both gone the back key closes the map, and the world is left.
    int left = 0;
    // Subscribed just before the last press, so the count covers this one departure, and 1 means
    // that the event is raised once for it.
    const Subscription heard = ConquerTheWorldController::OnHandleLeaveConquerTheWorld.Subscribe([&] { ++left; });
    Back();
    Frames(4);
    EXPECT_FALSE(Shown("Boards/World"));
    EXPECT_EQ(left, 1);
}

TEST_F(WorldScreensTest, ASquadCapoIsOfferedAHealWhenHurtAndARevivalWhenDown) {
    ManagerModel& capo = SquadCapo(1, 1);
    GameHandler::instance().CurrentDiamond = 10;
    struct Case {
        float ratio;
        int healsLeft;
        bool heal, revival;
    };
    // The sheet's height with an action button and without: the board gives up the button's room when it has none.
    std::map<bool, float> sheetHeight;
    // 0.8 is the highest share of health at which a heal is offered, and 0.81 is just over it. At
    // 0.5 the health would allow one, but no heal is left today. At 0 the capo is down, and a
    // revival takes the heal's place although heals remain.
    for (const Case& c : {Case{0.8f, 6, true, false}, Case{0.81f, 6, false, false}, Case{0.5f, 0, false, false},
                          Case{0, 6, false, true}}) {
        capo.CurRatioHP_ConquerTheWorld = c.ratio;
        Rules().numberHealCapoRemain = c.healsLeft;
        Rules().ShowDetailCapo(1, c.ratio == 0);
        Frames(1);
        ASSERT_TRUE(Shown("Boards/SquadCapoDetail")) << c.ratio;
        EXPECT_EQ(Find("SquadCapoDetail/Frame/Sheet/RarityText").Get<Text>().GetOutline(), ConstValueCapo::RARE_COLOR);
        Frames(4);
        // The name holds the health in per cent and the heals left, as in "world-capo-80-6", so
        // the four cases do not overwrite each other's pictures.
        Shot("world-capo-" + std::to_string(static_cast<int>(c.ratio * 100)) + "-" + std::to_string(c.healsLeft));
        EXPECT_EQ(Shown("SquadCapoDetail/Frame/Sheet/HealButton"), c.heal) << c.ratio << " " << c.healsLeft;
        EXPECT_EQ(Shown("SquadCapoDetail/Frame/Sheet/RevivalButton"), c.revival) << c.ratio;
        const Rect sheet = Find("SquadCapoDetail/Frame/Sheet").ScreenBounds();
        const Rect stats = Find("SquadCapoDetail/Frame/Sheet/Headshot").ScreenBounds();
        // With both corners inside, the whole row is inside. This guards the shorter sheet, which
        // must not cut off the stats when it gives up the button's room.
        EXPECT_TRUE(sheet.Contains(stats.Min) && sheet.Contains(stats.Max)) << c.ratio;
        const char* shown = c.heal      ? "SquadCapoDetail/Frame/Sheet/HealButton"
                            : c.revival ? "SquadCapoDetail/Frame/Sheet/RevivalButton"
                                        : nullptr;
        if (shown) {
            const Rect button = Find(shown).ScreenBounds();
            EXPECT_TRUE(sheet.Contains(button.Min) && sheet.Contains(button.Max)) << c.ratio;
            EXPECT_FALSE(button.Overlaps(stats)) << c.ratio;
        }
        sheetHeight[shown != nullptr] = sheet.Size().y;
        Back();
        EXPECT_FALSE(Shown("Boards/SquadCapoDetail"));
    }
    EXPECT_LT(sheetHeight[false], sheetHeight[true] - 100);
    // A revival for the ten diamonds.
    Rules().ShowDetailCapo(1, true);
    Frames(1);
    Tap("SquadCapoDetail/Frame/Sheet/RevivalButton");
    EXPECT_EQ(capo.CurRatioHP_ConquerTheWorld, 1);
    EXPECT_EQ(GameHandler::instance().CurrentDiamond, 0);
    EXPECT_FALSE(Shown("SquadCapoDetail/Frame/Sheet/RevivalButton"));
    EXPECT_FALSE(Shown("SquadCapoDetail/Frame/Sheet/RIPGO"));
}

// The market shows a capo offer by his bust; its confirmation shows the bust, and beside the amount his round face, or
// for an item its icon in both places.
TEST_F(WorldScreensTest, TheMarketShowsACaposBustAndItsConfirmationHisFaceBesideTheAmount) {
    ManagerModel& capo = Game().Managers[11];
    capo.ManagerId = 11;
    capo.Name = "Vito";
    capo.ManagerType = capo.Country = 1;
    capo.RarityType = 3;
    const tagItemConfig* item = Config::instance().FindItem(804);
    // The item comes from the shipped table and its icon is read below, so the test stops here if
    // the row is gone.
    ASSERT_NE(item, nullptr);
    // After the row's number and kind come the id of the capo or item, the amount and the price:
    // Offer1 is one of capo 11 for 12,345, Offer2 three of item 804 for 500. The rows must be in
    // place before the market is opened.
    Config::instance().m_BlackMarkets = {{1, BMIT_LegendaryCapo, 11, 1, 12345}, {2, BMIT_Normal, 804, 3, 500}};
    OpenMap();
    Tap("Boards/World/Frame/Map/BlackMarketButton");
    Frames(4);
    const auto sprite = [this](std::string_view path) {
        // An image without a sprite gives an empty name, so the comparison fails with a message
        // instead of following a null pointer.
        const Sprite* shown = Find(path).Get<Image>().GetSprite();
        return shown ? shown->Name : "";
    };
    EXPECT_EQ(sprite("Offers/Content/Offer1/Avatar"), "manager_11");
    EXPECT_EQ(TextOf("Offers/Content/Offer1/Price/AmountText"), "12,345");
    struct Case {
        const char* offer;
        const char* picture;
        std::string face, beside, amount;
    };
    for (const Case& c : {Case{"Offer1", "CapoGO/Avatar", "manager_11", "avatar_11", "1"},
                          Case{"Offer2", "ItemGO/ItemImage", item->ItemIcon, item->ItemIcon, "3"}}) {
        Tap(std::string("Offers/Content/") + c.offer);
        Frames(4);
        ASSERT_TRUE(Shown("Boards/ConfirmBuy")) << c.offer;
        EXPECT_EQ(sprite(std::string("ConfirmBuy/Frame/Sheet/") + c.picture), c.face) << c.offer;
        const bool capoOffer = c.face == "manager_11";
        EXPECT_EQ(Shown("ConfirmBuy/Frame/Sheet/Amount/CapoNumGO"), capoOffer);
        EXPECT_EQ(Shown("ConfirmBuy/Frame/Sheet/Amount/ItemNumGO"), !capoOffer);
        EXPECT_EQ(
            sprite(capoOffer ? "ConfirmBuy/Frame/Sheet/Amount/CapoNumGO" : "ConfirmBuy/Frame/Sheet/Amount/ItemNumGO"),
            c.beside);
        EXPECT_EQ(TextOf("ConfirmBuy/Frame/Sheet/Amount/NumText"), c.amount);
        Shot(std::string("world-confirm-") + c.offer);
        // The confirmation must be closed before the next offer beneath it can be tapped.
        Back();
        EXPECT_FALSE(Shown("Boards/ConfirmBuy"));
    }
}

// A chance at its cap is marked; below it the mark is gone and the chance stands 12 higher.
TEST_F(WorldScreensTest, AChanceBelowItsCapStandsTwelveHigherThanAtIt) {
    ManagerModel& capo = SquadCapo(1, 1);
    const auto y = [this](const char* stat) {
        return Find(std::string("SquadCapoDetail/Frame/Sheet/") + stat + "/ValueText").Position().y;
    };
    std::map<bool, float> dodgeY, headshotY;
    // The caps are 0.4 for a dodge and 0.6 for a headshot.
    for (const auto& [dodge, headshot] : {std::pair{0.4f, 0.59f}, std::pair{0.39f, 0.6f}}) {
        capo.CurAddRatioDodge_CTW = dodge;
        capo.CurAddRatioCriticalHit_CTW = headshot;
        Rules().ShowDetailCapo(1, false);
        Frames(4);
        const bool dodgeCapped = dodge >= 0.4f, headshotCapped = headshot >= 0.6f;
        EXPECT_EQ(Shown("SquadCapoDetail/Frame/Sheet/Dodge/Max"), dodgeCapped) << dodge;
        EXPECT_EQ(Shown("SquadCapoDetail/Frame/Sheet/Headshot/Max"), headshotCapped) << headshot;
        dodgeY[dodgeCapped] = y("Dodge");
        headshotY[headshotCapped] = y("Headshot");
        Back();
    }
    EXPECT_FLOAT_EQ(dodgeY[false], dodgeY[true] + 12);
    EXPECT_FLOAT_EQ(headshotY[false], headshotY[true] + 12);
    // At their caps the two chances stand at the same height, so the shift of 12 starts from one
    // common line.
    EXPECT_FLOAT_EQ(headshotY[true], dodgeY[true]);
}

// A down capo's card greys his face, drops his health bar and blinks a call to revive him: still for 0.3 s, gone in
// 0.2 s, and back the same way. His tap opens his details with the revival; once revived his card is whole again.
TEST_F(WorldScreensTest, ADownCaposCardBlinksACallToReviveHim) {
    for (const auto& [id, ratio] : {std::pair{1, 0.f}, std::pair{2, 0.5f}}) SquadCapo(id, ratio);
    GameHandler::instance().CurrentDiamond = 10;
    CapoPanelUI::instance().Show();
    Frames(1);
    // Puts the four signs of a card into one string, so that a single comparison also catches a
    // sign that should not be there. The first three words end in a space, hence the one after
    // "grey".
    const auto look = [this](int id) {
        const std::string card = "Capo_" + std::to_string(id) + "/";
        return std::string(Shown(card + "ResurrectGO") ? "revive " : "") +
               (Shown(card + "FrameDiedImage") ? "dead " : "") + (Find(card + "Card").IsGrey() ? "grey " : "") +
               (Shown(card + "HPGO") ? "health" : "");
    };
    EXPECT_EQ(look(1), "revive dead grey ");
    EXPECT_EQ(look(2), "health");
    EXPECT_FLOAT_EQ(Find("Capo_2/HPGO/Fill").Get<Image>().FillAmount(), 0.5f);
    Shot("world-squad-down");

    // Sampled 0.1 s, 0.2 s, ... after the card was drawn.
    const Node& call = Find("Capo_1/ResurrectText");
    // The call is whole at 0.1 to 0.3 s, half gone at 0.4, gone at 0.5, half back at 0.6 and whole
    // at 0.7, then still again until 1.0. One more frame between Show and this loop would shift
    // the whole row.
    std::vector<float> alphas;
    for (int tenth = 0; tenth < 10; ++tenth) {
        alphas.push_back(call.Alpha());
        Frames(1);
    }
    EXPECT_THAT(alphas,
                testing::Pointwise(testing::FloatNear(0.01f), {1.f, 1.f, 1.f, 0.5f, 0.f, 0.5f, 1.f, 1.f, 1.f, 1.f}));

    Tap("Capo_1");
    ASSERT_TRUE(Shown("SquadCapoDetail/Frame/Sheet/RevivalButton"));
    Tap("SquadCapoDetail/Frame/Sheet/RevivalButton");
    Frames(1);
    EXPECT_EQ(look(1), "health");
    // The blink ends at full strength, not at whatever point of the fade the revival caught it.
    EXPECT_EQ(Find("Capo_1/ResurrectText").Alpha(), 1);
}

TEST_F(WorldScreensTest, AWorldFightIsPlayedByTapsOnTheFightScreenBeneathTheMap) {
    // The new screen comes in as the last child. Sending each other board to the end in turn
    // leaves the screen first and the others in the order they had.
    Node& screen = Instantiate("Prefabs/Fights/FightScreen", Find("Boards"));
    // Beneath the world's boards, as in the game.
    for (Node* board : Find("Boards").Children())
        if (board != &screen) board->SetAsLastSibling();
    ManagerModel& capo = SquadCapo(1, 1);
    capo.Level = capo.MaxLevel = 20;
    // The squad has five places and -1 marks an empty one, so capo 1 fights alone. His level 20
    // stands against enemies of level 3.
    World().CapoIds = {1, -1, -1, -1, -1};
    OpenMap();
    Tap("Continents/Africa/FightingGO/FightButton");
    Tap("Points/Fight1/FightingGO/FightingButton");
    Tap("Boards/ContinentEnemies/Frame/Sheet/FightButton");
    ASSERT_TRUE(screen.Find("Layer").IsActive());
    // The world's board stays active above the fight screen, so the next tap must get past it to
    // reach the button beneath.
    EXPECT_TRUE(Shown("Boards/World"));
    Tap("Boards/FightScreen/Layer/Bottom/FightButton");
    EXPECT_EQ(FightHandler::instance().m_MatchState, FightHandler::PLAYING);
}

}  // namespace
}  // namespace ostrel
