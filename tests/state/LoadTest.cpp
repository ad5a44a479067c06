/*
 * Plays whole sessions on a headless platform: the owner of the state is instantiated, frames run
 * until loading completes, and quitting writes the save that the next start reads. Playthrough
 * drives this and records what the game announces, while the disk and the clock outlive each
 * engine, as they would between two launches. The tests check when a save may be written, what a
 * load restores, pays or reports, and what happens when a file cannot be read or written. A test
 * that changes the game between sessions does so before Quit, because that is what stores the
 * change.
 */
#include <gmock/gmock.h>

#include "backends/headless/HeadlessPlatform.h"
#include "engine/Engine.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Scene.h"
#include "game/core/config/Config.h"
#include "game/core/hub/GameHandler.h"
#include "game/core/state/OwedGrant.h"
#include "game/core/state/PersistData.h"
#include "game/core/state/SaveFile.h"
#include "support/BareStreet.h"

namespace ostrel {
namespace {

using testing::HasSubstr;

// Written with one slash although the game joins its folder and file name with two; the disk has
// to treat both as the same file.
constexpr char SAVE[] = "/data/userData/data.dat";
constexpr char PREFERENCES[] = "/data/preferences.txt";

// The game on the shipped tables in a bare scene: the state owner, and the two nodes that hold the street, whose
// buildings and maps are bare too. It starts, quits and starts again on the same disk and clock.
class Playthrough {
public:
    // The bare street has to be on the disk before the first start, which loads from it.
    Playthrough() { UseBareStreet(platform.Disk); }
    ~Playthrough() { Drop(); }

    // The owner's attributes as the scene would give them.
    void Start(const std::string& attributes = "") {
        // Each start makes a new engine on the same platform, so only what was written to the disk
        // carries over.
        engine.emplace(platform);
        Node& main = Scene::instance().Root().CreateChild("Main");
        Node& street = main.CreateChild("Street");
        street.CreateChild("BusinessPanel");
        street.CreateChild("MapPanel");
        // The attributes go into a prefab, so the owner reads them in the same way as from a
        // scene. The street and its panels have to exist before the owner does.
        platform.Disk.SetResource("Prefabs/Owner.xml", "<PersistData " + attributes + "/>");
        Instantiate("Prefabs/Owner", main);
        // The records are cleared for each start, except the count of calendars, which runs on
        // over restarts.
        completed = 0;
        steps.clear();
        waits.clear();
        notices.clear();
        offline.clear();
        live = false;
        // The handlers are attached before any frame runs, so they hear the steps of loading,
        // which come with the frames.
        subscriptions.push_back(PersistData::OnLoadDataComplete.Subscribe([this] { ++completed; }));
        subscriptions.push_back(
            PersistData::OnLoadingData.Subscribe([this](const std::string& text, float progress, float seconds) {
                steps.emplace_back(text, progress);
                waits.push_back(seconds);
            }));
        subscriptions.push_back(
            PersistData::OnShowSaveNotice.Subscribe([this](const std::string& text) { notices.push_back(text); }));
        subscriptions.push_back(
            PersistData::OnShowOfflineIncome.Subscribe([this](const OfflineIncome& paid) { offline.push_back(paid); }));
        subscriptions.push_back(PersistData::OnShowLoginCalendar.Subscribe([this] { ++calendars; }));
        subscriptions.push_back(GameHandler::OnUpdateCash.Subscribe([this] { live = true; }));
    }
    // Until the load sequence has run to its end.
    void Load() {
        // At 0.1 s a frame this allows 20 s of game time, so a load that hangs fails the check
        // below instead of blocking the run.
        for (int frame = 0; frame < 200 && !completed; ++frame) Frames(1);
        ASSERT_EQ(completed, 1);
        // A few more frames let whatever follows the end of loading happen before a test looks at
        // the records.
        Frames(10);
    }
    int Quit() {
        // The last save and the payment of owed rewards happen in Shutdown, so the engine and the
        // handlers must still be there; they are dropped afterwards.
        const int status = engine->Shutdown();
        Drop();
        return status;
    }
    void Restart(double secondsAway) {
        Quit();
        // The clock moves while no engine exists, so the next start sees this time as an absence
        // and not as play.
        platform.Time.Advance(secondsAway);
        Start();
        Load();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            // The platform's clock and the frame's step advance by the same amount, so dates and
            // timers stay together.
            platform.Time.Advance(0.1);
            engine->Frame(0.1f);
        }
    }
    // To the background and back.
    void Pause() {
        // Both events are handled within a single frame: the first one saves and the second lets
        // play go on.
        platform.Input.Push({WindowEvent::Kind::Background});
        platform.Input.Push({WindowEvent::Kind::Foreground});
        Frames(1);
    }

    bool Has(const char* path) const { return platform.Disk.Contents().contains(path); }
    GameDataModel Saved() const { return ReadSave(platform.Disk.Contents().at(SAVE)); }
    static GameDataModel& Game() { return SavedGame(); }
    static GameHandler& Hub() { return GameHandler::instance(); }

    // Declared before the engine, which holds on to it, and therefore destroyed after it.
    HeadlessPlatform platform;
    std::optional<Engine> engine;
    int completed = 0, calendars = 0;
    bool live = false;  // The saved currencies have reached the hub.
    std::vector<std::pair<std::string, float>> steps;
    std::vector<float> waits;
    std::vector<std::string> notices;
    std::vector<OfflineIncome> offline;

private:
    void Drop() {
        // Subscriptions go first, so that no handler is called while the engine is being taken
        // down. A second call, as from the destructor after Quit, finds nothing left to do.
        subscriptions.clear();
        engine.reset();
    }
    std::vector<Subscription> subscriptions;
};

class LoadTest : public testing::Test {
protected:
    Playthrough run;
};

TEST_F(LoadTest, ANewPlayerGoesThroughTheStepsAndNothingIsWrittenBeforeTheCurrenciesAreLive) {
    run.Start();
    for (int frame = 0; frame < 200 && !run.completed; ++frame) {
        // The window's events come at the start of a frame, before the step that it runs.
        const bool live = run.live;
        // The hub shows 0 until the saved currencies arrive. A save made before that would replace
        // the player's money with 0, which is why the pause in each earlier frame must leave both
        // files unwritten.
        EXPECT_EQ(run.Hub().CurrentCash, live ? 50 : 0);
        run.Pause();
        EXPECT_EQ(run.Has(SAVE), live) << frame;
        EXPECT_EQ(run.Has(PREFERENCES), live) << frame;
    }
    ASSERT_EQ(run.completed, 1);
    using Step = std::pair<std::string, float>;
    EXPECT_THAT(run.steps, testing::ElementsAre(Step{"Loading ...", 0.2f}, Step{"Gathering Capos ...", 0.4f},
                                                Step{"Counting dollar ...", 0.68f}, Step{"Entering street ...", 1.0f}));
    for (const float wait : run.waits) {
        EXPECT_GE(wait, 0.2f);
        EXPECT_LE(wait, 0.4f);
    }
    EXPECT_EQ(PersistData::instance().GameFilePath + "/" + PersistData::instance().GameFileName,
              "/data/userData//data.dat");
    run.Frames(10);
    EXPECT_TRUE(run.notices.empty());
    EXPECT_TRUE(run.offline.empty());
    EXPECT_EQ(run.Quit(), 0);
    const GameDataModel saved = run.Saved();
    EXPECT_EQ(saved.CurrentBalance, 50);
    EXPECT_EQ(saved.RankId, 1);
    EXPECT_FALSE(saved.Managers.empty());
    EXPECT_FALSE(saved.Businesses.empty());
}

TEST_F(LoadTest, AQuitOnTheLoadingScreenLeavesTheLastSaveAsItWas) {
    run.Start();
    run.Load();
    run.Hub().AddCash(1000);
    run.Quit();
    const std::string before = run.platform.Disk.Contents().at(SAVE);
    const std::string preferences = run.platform.Disk.Contents().at(PREFERENCES);
    // Quits after 0, 3, 6 and 9 frames, to catch the loading screen at several steps. Both files
    // must stay byte for byte the same.
    for (int frames = 0; frames < 12; frames += 3) {
        run.Start();
        run.Frames(frames);
        EXPECT_FALSE(run.live);
        EXPECT_EQ(run.Quit(), 0);
        EXPECT_EQ(run.platform.Disk.Contents().at(SAVE), before) << frames;
        EXPECT_EQ(run.platform.Disk.Contents().at(PREFERENCES), preferences) << frames;
    }
    run.Start();
    run.Load();
    // The 50 of a new player plus the 1000 added before the first quit: the broken-off starts cost
    // nothing.
    EXPECT_EQ(run.Hub().CurrentCash, 1050);
}

TEST_F(LoadTest, AStayInTheBackgroundSavesOnceAndQuittingSavesAgain) {
    run.Start();
    run.Load();
    const auto cash = [this] { return run.Saved().CurrentBalance; };
    const auto send = [this](WindowEvent::Kind kind) {
        run.platform.Input.Push({kind});
        run.Frames(1);
    };
    send(WindowEvent::Kind::Background);
    EXPECT_EQ(cash(), 50);
    run.Hub().AddCash(1);
    // A second background event without a return in between does not save, so the file still says
    // 50 although the hub has 51. Coming back does not save either; the next departure does.
    send(WindowEvent::Kind::Background);
    EXPECT_EQ(cash(), 50);
    send(WindowEvent::Kind::Foreground);
    EXPECT_EQ(cash(), 50);
    send(WindowEvent::Kind::Background);
    EXPECT_EQ(cash(), 51);
    run.Hub().AddCash(1);
    run.Quit();
    EXPECT_EQ(cash(), 52);
}

// On a desktop, a window that loses the focus is a game left behind other work: each loss saves, and play goes on.
TEST_F(LoadTest, EachLossOfTheFocusSavesAndPlayGoesOn) {
    run.Start();
    run.Load();
    for (const double cash : {51.0, 52.0}) {
        run.Hub().AddCash(1);
        // Time that moves on after the event shows that losing the focus, unlike the background,
        // does not halt the game.
        const double before = Time::Elapsed();
        run.platform.Input.Push({WindowEvent::Kind::FocusLost});
        run.Frames(1);
        EXPECT_EQ(run.Saved().CurrentBalance, cash);
        EXPECT_GT(Time::Elapsed(), before);
    }
}

TEST_F(LoadTest, ASecondOwnerTakesItselfAway) {
    run.Start();
    Node& second = Scene::instance().Root().CreateChild("Second");
    PersistData& copy = second.Add<PersistData>();
    // Compared before any frame runs, because the second owner's node is removed during loading
    // and the reference is not valid after that.
    EXPECT_NE(&PersistData::instance(), &copy);
    run.Load();
    EXPECT_EQ(Scene::instance().Root().TryFind("Second"), nullptr);
    EXPECT_EQ(run.completed, 1);
}

TEST_F(LoadTest, RewardsPaidWhileTheControllersStartSurviveTheSavedCurrencies) {
    run.Start();
    run.Load();
    run.Quit();
    const int diamonds = run.Saved().CurrentDiamond;
    run.Start();
    const Subscription pay = PersistData::OnLoadingData.Subscribe([](const std::string& text, float, float) {
        // This step comes before the saved currencies reach the hub. The reward must be added to
        // the saved amount, not overwritten by it.
        if (text == "Gathering Capos ...") GameHandler::instance().AddDiamond(7);
    });
    run.Load();
    EXPECT_EQ(run.Hub().CurrentDiamond, diamonds + 7);
}

TEST_F(LoadTest, WhatIsOwedIsPaidIntoTheSave) {
    run.Start();
    run.Load();
    const int diamonds = run.Hub().CurrentDiamond;
    // The grant is still owed when the game quits. Shutdown has to run it before writing, or the
    // five diamonds would be missing from the file.
    const OwedGrant prize([] { GameHandler::instance().AddDiamond(5); });
    run.Quit();
    EXPECT_FALSE(prize.IsOwed());
    EXPECT_EQ(run.Saved().CurrentDiamond, diamonds + 5);
}

TEST_F(LoadTest, HoursAwayPayTheBusinessesThatCaposRun) {
    run.Start();
    run.Load();
    GameDataModel& game = run.Game();
    int owned = 0;
    // The comparison is stored in Unlocked and then added to the count, so exactly the first three
    // capos end up unlocked, whatever the catalogue gave them.
    for (auto& [id, capo] : game.Managers) owned += capo.Unlocked = owned < 3;
    ManagerModel& capo = game.Managers.begin()->second;
    // A high level, so that the capo runs the business by itself for the whole absence instead of
    // for one cycle.
    capo.Level = 1000;
    BusinessModel& business = game.Businesses.front();
    business.BusinessLevel = 1;
    business.ManagerId = capo.ManagerId;
    business.TimerCurrent = 0;
    business.ProfitStorage = 0;
    // Four hours are 14400 s, but three unlocked capos allow only 3 x 1800 = 5400, and that is the
    // time that must be reported and paid.
    run.Restart(4 * 3600);
    ASSERT_EQ(run.offline.size(), 1u);
    const OfflineIncome& paid = run.offline.front();
    EXPECT_EQ(paid.totalCapoUnlock, 3);
    EXPECT_EQ(paid.maxIdleTimeInSeconds, 3 * 1800);
    EXPECT_EQ(paid.diffInSeconds, 3 * 1800);
    EXPECT_GT(paid.totalIdleAmount, 0);
    // At least, not exactly: the frames after loading can already have earned more.
    EXPECT_GE(run.Game().Businesses.front().ProfitStorage, paid.totalIdleAmount);
}

TEST_F(LoadTest, AnUnreadableSaveGivesWayToItsBackupAndIsKept) {
    run.Start();
    run.Load();
    // This pause writes a save with 50, and the one made by Quit, with 1050, turns it into the
    // backup. Hence the 50 after the main file is spoiled.
    run.Pause();
    run.Hub().AddCash(1000);
    run.Quit();
    run.platform.Disk.Write(SAVE, "not a saved game");
    run.Start();
    run.Load();
    EXPECT_EQ(run.Hub().CurrentCash, 50);
    ASSERT_EQ(run.notices.size(), 1u);
    EXPECT_THAT(run.notices.front(), HasSubstr("could not be read"));
    EXPECT_EQ(run.platform.Disk.Contents().at("/data/userData/data.dat.unreadable"), "not a saved game");
}

TEST_F(LoadTest, AFailedLastSaveSaysWhereAndWhyAndEndsWithAFailure) {
    run.Start();
    run.Load();
    run.Pause();
    const std::string good = run.platform.Disk.Contents().at(SAVE);
    run.Hub().AddCash(1000);
    // From here on the very first disk operation fails, so the save made by Quit cannot succeed.
    // The file from the pause must survive the attempt.
    run.platform.Disk.FailAfter(0);
    EXPECT_NE(run.Quit(), 0);
    run.platform.Disk.StopFailing();
    ASSERT_FALSE(run.platform.Errors.empty());
    EXPECT_THAT(run.platform.Errors.front(), HasSubstr("/data/userData"));
    EXPECT_THAT(run.platform.Errors.front(), HasSubstr("error"));
    EXPECT_EQ(run.platform.Disk.Contents().at(SAVE), good);
}

TEST_F(LoadTest, TheOfficeHearsWhetherTheShardsMakeALegendaryCapo) {
    run.Start();
    run.Load();
    // 60 shards are just enough and 59 just too few, so the pair pins the limit from both sides.
    for (const auto& [shards, badge] : {std::pair{60, true}, std::pair{59, false}}) {
        run.Game().Stashs[II_Shard_Legendary_Capo].Value = shards;
        run.Quit();
        run.Start();
        std::vector<bool> heard;
        const Subscription listening =
            GameHandler::OnNotifyStash.Subscribe([&](bool notify) { heard.push_back(notify); });
        run.Load();
        // Comparing the whole list also checks that the office is told exactly once per load, with
        // no passing wrong value before the right one.
        EXPECT_EQ(heard, std::vector<bool>{badge}) << shards;
    }
}

TEST_F(LoadTest, TheLoginCalendarOpensOnANewDayFromTheOfficesRank) {
    run.Start();
    run.Load();
    EXPECT_EQ(run.calendars, 0);  // A new player is below the office.
    // Set directly in the game and stored by the quit inside Restart, so that only the date
    // decides in the two checks below.
    run.Game().RankId = Config::instance().m_SystemConfig.RankActiveOffice;
    run.Restart(60);
    EXPECT_EQ(run.calendars, 0);  // The same day.
    run.Restart(24 * 3600);
    EXPECT_EQ(run.calendars, 1);
}

TEST_F(LoadTest, WithoutLoadingEveryStartIsANewPlayerWhoseGameIsStillSaved) {
    run.Start();
    run.Load();
    run.Hub().AddCash(1000);
    run.Quit();
    // A file that the game does not know, to show that the whole folder is emptied and not just
    // the save.
    run.platform.Disk.Write("/data/userData/other", "kept until the folder goes");
    run.Start(R"(loadData="false" rank="2")");
    // Checked before any frame runs: the folder is cleared while the owner starts, not later in
    // the load.
    EXPECT_FALSE(run.Has("/data/userData/other"));
    EXPECT_FALSE(run.Has(SAVE));
    run.Load();
    EXPECT_EQ(run.Hub().CurrentCash, 50);
    EXPECT_EQ(run.Game().RankId, 2);
    run.Quit();
    // Ignoring old saves does not turn off writing new ones; the rank from the attribute reaches
    // the file.
    EXPECT_EQ(run.Saved().RankId, 2);
}

TEST(LoadAgain, TheSameStartGivesTheSameSave) {
    std::string bytes[2];
    for (std::string& save : bytes) {
        // A new Playthrough in each pass brings its own disk and clock. Equal bytes then require
        // that random draws, such as the map of the first fight, repeat from start to start, and
        // that nothing depends on the real time.
        Playthrough run;
        run.Start();
        run.Load();
        run.Frames(50);
        run.Quit();
        save = run.platform.Disk.Contents().at(SAVE);
    }
    EXPECT_EQ(bytes[0], bytes[1]);
}

}  // namespace
}  // namespace ostrel
