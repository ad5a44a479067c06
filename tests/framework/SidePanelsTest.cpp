/*
 * Checks the column of feature buttons at the screen's edge and the player's board with its sound
 * switches. Start builds both over a saved game, and the tests then change the rank, raise fight
 * events or tap. The column's buttons depend on rank and on the saved game's developer flag, while
 * the whole column hides during fights and upgrades.
 */
#include "FrameworkFixture.h"
#include "engine/runtime/Application.h"
#include "engine/ui/Toggle.h"
#include "game/city/ui/ButtonCollectCashUI.h"
#include "game/core/config/Config.h"
#include "game/core/config/ConstKeyPrefs.h"
#include "game/core/framework/AudioManager.h"
#include "game/core/framework/BackSystem.h"
#include "game/core/framework/Board.h"
#include "game/core/hub/GameHandler.h"
#include "game/core/hud/GameFeaturesPanelUI.h"
#include "game/core/state/PersistData.h"
#include "game/fights/FightHandler.h"
#include "platform/Preferences.h"

namespace ostrel {
namespace {

// The column's buttons come from other folders. Naming one links its class, so that the prefab can make it.
[[maybe_unused]] const auto COLLECT_CASH = &ButtonCollectCashUI::Collect;

// The feature column and the player's board, over a saved game that is not loaded.
class SidePanelsTest : public FrameworkFixture {
protected:
    // Everything the panels depend on is set before they are built: the contract button's prefab,
    // the saved game and the ranks. The load-complete event comes last, after a frame in which the
    // new nodes can start.
    void Start(bool developer) {
        // The contract's own button, without its countdown.
        platform.Disk.SetResource("Prefabs/Progress/ContractButton.xml",
                                  R"(<Kit.SideButton name="ContractButton" icon="icon_contract"/>)");
        AddSavedGame(2).CheatResource = developer;
        // With the saved game at rank 2, one button is a rank short and the other exactly at its
        // rank, which covers both sides of the limit.
        Config::instance().m_SystemConfig.RankActiveExclusiveContract = 3;
        Config::instance().m_SystemConfig.RankActiveCollectCash = 2;
        main_ = &Build(R"(<Node><BackSystem/><Canvas><Core.Features/></Canvas>
                           <Canvas name="Boards"><Core.PlayerInfo/></Canvas></Node>)");
        Step();
        PersistData::OnLoadDataComplete();
    }
    Node& Find(const char* path) const { return main_->Find(path); }
    bool Shown(const char* button) const { return Find("Features/Column").Find(button).IsActive(); }

private:
    // Null until Start has run, so Find and Shown may only be used after it.
    Node* main_ = nullptr;
};

TEST_F(SidePanelsTest, AButtonShowsFromItsRankAndTheResourcesOnlyForADeveloper) {
    Start(false);
    EXPECT_FALSE(Shown("ContractButton"));
    EXPECT_TRUE(Shown("CollectCashButton"));
    EXPECT_FALSE(Shown("CheatResourceButton"));
    SavedGame().RankId = 3;
    // The new rank is only a value in the saved game; this event makes the column look at it
    // again.
    GameHandler::OnUpdateRank();
    EXPECT_TRUE(Shown("ContractButton"));
    EXPECT_FALSE(Shown("CheatResourceButton"));
    // Under the rank plate, at the left edge.
    Scene::instance().ArrangeLayouts();
    // Positions are measured from the screen's centre, so the left edge is -540 and the top 960.
    // The first button lies at (-464, 678) and the second 134 lower, at 544.
    EXPECT_THAT(Find("Features/Column/ContractButton").ScreenPosition(), IsAt(76 - 540, 960 - 226 - 56));
    EXPECT_THAT(Find("Features/Column/CollectCashButton").ScreenPosition(), IsAt(76 - 540, 960 - 226 - 56 - 134));
}

TEST_F(SidePanelsTest, TheResourceButtonIsThereUnderDeveloper) {
    Start(true);
    EXPECT_TRUE(Shown("CheatResourceButton"));
}

// The upgrade board and a fight hide the column independently, and it returns only when neither
// holds it back.
TEST_F(SidePanelsTest, TheColumnStepsAsideForAnUpgradeBoardAndFights) {
    Start(true);
    Node& column = Find("Features/Column");
    GameFeaturesPanelUI& features = GameFeaturesPanelUI::instance();
    features.SetActiveWhenUpgradeBussiness(false);
    EXPECT_FALSE(column.IsActive());
    // Leaving a take-over fight while the board is still open keeps the column hidden.
    FightHandler::OnCreateFightEvent(FT_TakeBusiness);
    FightHandler::OnHandleWhenPlayerLeave(FT_TakeBusiness);
    EXPECT_FALSE(column.IsActive());
    // The fight is over by now, so closing the board is enough to bring the column back.
    features.SetActiveWhenUpgradeBussiness(true);
    EXPECT_TRUE(column.IsActive());
    FightHandler::OnCreateFightEvent(FT_CigarFight);
    EXPECT_FALSE(column.IsActive());
    FightHandler::OnHandleWhenPlayerLeave(FT_CigarFight);
    EXPECT_TRUE(column.IsActive());
}

TEST_F(SidePanelsTest, ThePlayerBoardShowsTheRankAndSwitchesTheSound) {
    // The music is stored as off and nothing is stored here for the sound, so the two toggles must
    // differ. This has to happen before Init for the audio manager to start with it.
    Prefs().SetInt(ConstKeyPrefs::MUSIC, 0);
    AudioManager::instance().Init();
    Start(false);
    Board& board = Find("Boards/PlayerInfo").Get<Board>();
    board.Show();
    Step(5);
    EXPECT_EQ(Find("Boards/PlayerInfo/Rank/ValueText").Get<Text>().GetText(), "2");
    EXPECT_EQ(Find("Boards/PlayerInfo/LanguageButton/Label").Get<Text>().GetText(), "English");
    EXPECT_FALSE(Find("Boards/PlayerInfo/MusicToggle").Get<Toggle>().IsOn());
    EXPECT_TRUE(Find("Boards/PlayerInfo/SoundToggle").Get<Toggle>().IsOn());

    Tap(Find("Boards/PlayerInfo/SoundToggle").ScreenPosition());
    EXPECT_FALSE(AudioManager::instance().IsSoundOn());
    // The fallback is 1, so a 0 can only come from a stored value and shows that the tap was
    // saved.
    EXPECT_EQ(Prefs().GetInt(ConstKeyPrefs::SOUND, 1), 0);

    PressBack();
    EXPECT_FALSE(board.IsShown());
    // A closed board must take its back action with it, or the next press of the key would be
    // spent on nothing.
    EXPECT_THAT(BackSystem::Instance().Owners(), testing::IsEmpty());
}

}  // namespace
}  // namespace ostrel
