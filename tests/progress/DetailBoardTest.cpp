/*
 * Checks that the detail board adds and removes exactly its own entry on the back stack, however
 * it is closed. The fixture puts an ownerless action for the tab at the bottom, builds the board
 * and a pop-up from a small prefab, and lets a paid reward open the pop-up. Tests then open a
 * mission, close it by button or key, and compare the owners left on the stack.
 */
#include "engine/scene/Prefab.h"
#include "game/core/framework/BackSystem.h"
#include "game/progress/MissionManager.h"
#include "game/progress/ui/DetailMissionUI.h"
#include "progress/ProgressGame.h"

namespace ostrel {
namespace {

using testing::ElementsAre;

// The detail board over a tab that has a back action of its own. Rewards fly in under a board of their own.
class DetailBoard : public ProgressGame {
protected:
    DetailBoard() {
        MissionConfig::instance().Init();
        // A mission with nowhere to lead, so that the guided board's way on stays on this screen.
        MissionConfig::instance().m_Ranks[1][0].EventID = ET_Total_Level_Busi;
        // Prestige takes its missions from the config, so edits to m_Ranks come before it, and a
        // test that edits a row later calls it again.
        SavedGame().RankId = 1;
        MissionManager::instance().Prestige(1);
        BackSystem::Instance().AddAction([this] { ++tabClosings; });
        // Both boards start inactive, so neither has an entry on the stack until it is shown.
        platform.Disk.SetResource("Prefabs/TestDetail.xml", R"(<Canvas name="Boards">
            <Node name="Detail" with="DetailMissionUI" active="false" size="1080 1920">
              <Node name="Frame" size="900 900">
                <Image name="MissionIcon" size="100" pos="-300 300"/>
                <Text name="DescriptionText" size="500 100" pos="100 300"/>
                <Image name="Fill" size="600 40" pos="0 160"/>
                <Text name="BarText" size="600 40" pos="0 160"/>
                <Node name="Reward" size="100" pos="-100 40"><Image name="Icon" size="80"/></Node>
                <Text name="RewardText" size="200 60" pos="100 40"/>
                <Button name="ClaimButton" size="300 140" pos="-200 -300"/>
                <Button name="DoButton" size="300 140" pos="200 -300"/>
                <Button name="CloseButton" size="120 120" pos="380 380"/>
              </Node>
            </Node>
            <Node name="Popup" with="Board" active="false"/>
        </Canvas>)");
        Node& boards = Instantiate("Prefabs/TestDetail", Scene::instance().Root());
        board = &boards.Find<DetailMissionUI>("Detail");
        popup = &boards.Find<Board>("Popup");
        flights = GameHandler::OnShowRewardEffect.Subscribe([this] { popup->Show(); });
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine->Frame(0.1f);
    }
    // This overload hides the one of the base class, so the call has to name ProgressGame.
    void Tap(const char* button) { ProgressGame::Tap(board->GetNode().Find(button)); }
    void Back() {
        // The pushed key is handled by the frame that follows, so the two belong together.
        platform.Input.Push({WindowEvent::Kind::Back});
        Step();
    }
    void Open(int missionId, bool bTutorial) {
        MissionManager::instance().ShowDetailMission(missionId, bTutorial);
        Step(5);  // Past its opening.
        ASSERT_TRUE(board->IsShown());
    }
    // Who owns each back action: the tab's has none.
    std::vector<std::string> Stack() const {
        std::vector<std::string> owners;
        for (const Component* owner : BackSystem::Instance().Owners())
            owners.push_back(owner == board ? "detail" : owner == popup ? "popup" : owner ? "other" : "tab");
        return owners;
    }

    DetailMissionUI* board = nullptr;
    Board* popup = nullptr;
    Subscription flights;
    int tabClosings = 0;
};

TEST_F(DetailBoard, EveryWayOfClosingTakesOnlyItsOwnBackAction) {
    for (const char* way : {"CloseButton", "back key"}) {
        SCOPED_TRACE(way);
        Open(1, false);
        EXPECT_THAT(Stack(), ElementsAre("tab", "detail"));
        EXPECT_FALSE(board->GetNode().Find("DoButton").IsActiveSelf()) << "a total-level mission leads nowhere";
        // The comparison goes through string_view, since comparing two char pointers would compare
        // addresses.
        std::string_view(way) == "back key" ? Back() : Tap(way);
        EXPECT_FALSE(board->IsShown());
        EXPECT_THAT(Stack(), ElementsAre("tab"));
    }
    // The board used up the back key, and the press did not reach the tab.
    EXPECT_EQ(tabClosings, 0);
}

// In its guided form the close button and the back key lead to the mission, as Do does.
TEST_F(DetailBoard, TheGuidedBoardLeadsOnAndLeavesTheStackAsItFoundIt) {
    for (const bool byKey : {false, true}) {
        // The second round also shows that the board opens again after it was closed.
        Open(1, true);
        byKey ? Back() : Tap("CloseButton");
        EXPECT_FALSE(board->IsShown());
        EXPECT_THAT(Stack(), ElementsAre("tab"));
    }
    EXPECT_EQ(tabClosings, 0);
}

TEST_F(DetailBoard, AClaimClosesTheBoardAndLeavesThePopupThatItOpens) {
    // An amount of 2 meets the goal, so the board offers Claim in place of Do.
    MissionManager::instance().OnHandleEvent(ET_Total_Level_Busi, 0, 2);
    Open(1, false);
    EXPECT_TRUE(board->GetNode().Find("ClaimButton").IsActiveSelf());
    EXPECT_FALSE(board->GetNode().Find("DoButton").IsActiveSelf());
    Tap("ClaimButton");
    EXPECT_EQ(Diamonds(), 1);
    EXPECT_FALSE(board->IsShown());
    EXPECT_TRUE(popup->IsShown());
    // The pop-up adds its entry during the claim that closes the board, so the board has to remove
    // its own entry and not simply the topmost.
    EXPECT_THAT(Stack(), ElementsAre("tab", "popup"));
    Back();
    EXPECT_THAT(Stack(), ElementsAre("tab"));
}

TEST_F(DetailBoard, AGoalOfNothingShowsAFullBar) {
    MissionConfig::instance().m_Ranks[1][0].FinishValue = 0;
    MissionConfig::instance().m_Ranks[1][0].EventID = ET_Take_Business;
    MissionManager::instance().Prestige(1);
    Open(1, false);
    // 0 of 0 has no ratio, so a goal of nothing counts as complete and the fill is 1.
    EXPECT_EQ(board->GetNode().Find<Image>("Fill").FillAmount(), 1);
    EXPECT_EQ(board->GetNode().Find<Text>("BarText").GetText(), "0/0");
}

}  // namespace
}  // namespace ostrel
