/*
 * Puts two UI prefabs under the scene root of an engine that runs on a headless platform, and
 * drives them through the static events of PersistData. An event sets the loading text at once,
 * while the bar's fill moves as engine.Frame passes time. Both tests end by checking that the
 * platform has gathered no content faults.
 */
#include "game/core/load/ui/LoadingPanelUI.h"
#include "game/core/load/ui/SaveNoticeBoard.h"

#include <gtest/gtest.h>

#include "backends/headless/HeadlessPlatform.h"
#include "engine/Engine.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/framework/BackSystem.h"
#include "game/core/state/PersistData.h"

namespace ostrel {
namespace {

TEST(LoadingScreen, FollowsTheStepsAndGoesWhenTheGameStands) {
    HeadlessPlatform platform;
    Engine engine(platform);
    Node& screen = Instantiate("Prefabs/Core/Loading", Scene::instance().Root());
    ASSERT_NE(screen.TryGet<LoadingPanelUI>(), nullptr);
    Image& bar = screen.Find<Image>("Main/Progress/Fill");
    EXPECT_FLOAT_EQ(bar.FillAmount(), 0.02f);

    // The event carries the text, the fill to reach and the step's wait. With a wait of 0.3 s the
    // bar has 0.15 s to get there: after 0.1 s it is still between 0.02 and 0.4, and after 0.16 s
    // it has arrived.
    PersistData::OnLoadingData("Gathering Capos ...", 0.4f, 0.3f);
    EXPECT_EQ(screen.Find<Text>("Main/LoadingText").GetText(), "Gathering Capos ...");
    engine.Frame(0.1f);
    EXPECT_GT(bar.FillAmount(), 0.02f);
    EXPECT_LT(bar.FillAmount(), 0.4f);
    engine.Frame(0.06f);
    EXPECT_FLOAT_EQ(bar.FillAmount(), 0.4f);  // In half the step's wait.

    PersistData::OnLoadDataComplete();
    EXPECT_FALSE(screen.Find("Background").IsActiveSelf());
    EXPECT_FALSE(screen.Find("Main").IsActiveSelf());
    // GoogleTest builds the message only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(platform.ContentFaults.empty()) << platform.ContentFaults.front();
}

TEST(SaveNotice, ShowsWhatLoadingFoundAndClosesOnOk) {
    HeadlessPlatform platform;
    Engine engine(platform);
    Scene::instance().Root().CreateChild("BackSystem").Add<BackSystem>();
    platform.Disk.SetResource("Prefabs/Boards.xml", R"(<Canvas layer="Popup"><Core.SaveNotice/></Canvas>)");
    Node& board = Instantiate("Prefabs/Boards", Scene::instance().Root()).Find("SaveNotice");
    ASSERT_NE(board.TryGet<SaveNoticeBoard>(), nullptr);
    EXPECT_FALSE(board.IsActive());

    PersistData::OnShowSaveNotice("The saved game was missing.");
    engine.Frame(0.1f);
    EXPECT_TRUE(board.IsActive());
    EXPECT_EQ(board.Find<Text>("Frame/NoticeText").GetText(), "The saved game was missing.");

    engine.Frame(1);  // The board has come in.
    const Vec2 ok = board.Find("Frame/OkButton").ScreenBounds().Centre();
    for (const auto kind : {WindowEvent::Kind::PointerDown, WindowEvent::Kind::PointerUp}) {
        // Bounds have their origin at the screen's centre with y upwards, window events at the top
        // left with y downwards. A button centred at (0, -100) is therefore pressed at (width / 2,
        // height / 2 + 100).
        platform.Input.Push({kind, ok.x + SCREEN_SIZE.x / 2, SCREEN_SIZE.y / 2 - ok.y});
        engine.Frame(0.1f);
    }
    EXPECT_FALSE(board.IsActive());
    EXPECT_TRUE(platform.ContentFaults.empty()) << platform.ContentFaults.front();
}

}  // namespace
}  // namespace ostrel
