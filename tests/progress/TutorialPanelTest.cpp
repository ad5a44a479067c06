#include "engine/runtime/Application.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Text.h"
#include "game/progress/TutorialController.h"
#include "game/progress/ui/TutorialPanelUI.h"
#include "progress/ProgressGame.h"

namespace ostrel {
namespace {

using testing::ElementsAre;

// The panel over a bottom bar with the safe-shop button, in frames of a twentieth of a second.
class TalkPanel : public ProgressGame {
protected:
    TalkPanel() {
        TutorialController::instance().Init();
        platform.Disk.SetResource("Prefabs/TestTutorial.xml", R"(<Canvas name="Screen">
            <Node name="BottomBar" size="1080 176" anchor="bottom">
              <Button name="SafeShop" size="216 176" pos="-432 0"/>
            </Node>
            <TutorialPanelUI name="Tutorial" size="1080 1920">
              <Button name="TalkMask" size="1080 1920" active="false"/>
              <Node name="BossSide" active="false">
                <Node name="Portrait"><Node name="Boss"/><Node name="Capo"/></Node>
                <Node name="Bubble" size="1000 400" pos="0 -550">
                  <Text name="TalkText" with="TextTypeWriter" size="880 270"/>
                  <Node name="EndMarker" size="50"/>
                </Node>
              </Node>
              <Node name="PlayerSide" active="false">
                <Node name="Portrait"/>
                <Node name="Bubble" size="1000 400" pos="0 -550">
                  <Text name="TalkText" with="TextTypeWriter" size="880 270"/>
                  <Node name="EndMarker" size="50"/>
                </Node>
              </Node>
              <Node name="GuideArrow" active="false"><Node name="Tip" size="130 150" pivot="bottom"/></Node>
            </TutorialPanelUI>
        </Canvas>)");
        screen = &Instantiate("Prefabs/TestTutorial", Scene::instance().Root());
        panel = &screen->Find<TutorialPanelUI>("Tutorial");
        talks = TutorialController::OnShowTalk.Subscribe([this](Talk talk) { shown.push_back(talk.Id); });
    }

    void Step(double seconds) {
        for (double left = seconds; left > 1e-6; left -= 0.05) engine->Frame(0.05f);
    }
    void TapMask() { Tap(Vec2{}); }
    Node& Part(const char* path) const { return screen->Find(path); }
    Text& BossText() const { return Part("BossSide/TalkText").Get<Text>(); }

    Node* screen = nullptr;
    TutorialPanelUI* panel = nullptr;
    std::vector<int> shown;
    Subscription talks;
};

// A tap first does nothing, then completes the typing, and then goes on with the script.
TEST_F(TalkPanel, TapsCompleteATalkAndThenGoOn) {
    TutorialController::instance().Show(ET_Story_1);
    EXPECT_TRUE(panel->IsTalking());
    EXPECT_TRUE(Part("BossSide").IsActiveSelf());
    const int length = TutorialPanelUI::GetTalkLeght(ET_Story_1);
    ASSERT_GT(length, 40);

    TapMask();
    EXPECT_EQ(BossText().VisibleCharacters(), 0) << "the first half second belongs to the portrait";
    Step(0.03 * length / 10 + 0.6);
    EXPECT_GT(BossText().VisibleCharacters(), 0);
    EXPECT_LT(BossText().VisibleCharacters(), length);
    TapMask();
    EXPECT_EQ(BossText().VisibleCharacters(), -1);
    EXPECT_TRUE(Part("BossSide/EndMarker").IsActiveSelf());
    EXPECT_THAT(shown, ElementsAre(ET_Story_1));

    TapMask();
    EXPECT_THAT(shown, ElementsAre(ET_Story_1, ET_Story_2));
    EXPECT_TRUE(Part("PlayerSide").IsActiveSelf());
    EXPECT_FALSE(Part("BossSide").IsActiveSelf());
}

// Left alone, a talk ends by itself a second after its typing, and a new talk replaces one still typing.
TEST_F(TalkPanel, ATalkEndsByItselfAndANewOneReplacesIt) {
    TutorialController::instance().Show(ET_Mission_2_1);
    Step(0.5);
    TutorialController::instance().Show(ET_Mission_4_1);
    Step(0.32 + 0.03 * TutorialPanelUI::GetTalkLeght(ET_Mission_4_1) + 1.1);
    EXPECT_TRUE(Part("BossSide/EndMarker").IsActiveSelf());
    TapMask();
    EXPECT_THAT(shown, ElementsAre(ET_Mission_2_1, ET_Mission_4_1, ET_Mission_4_2));
}

// A talk that goes while its portrait is still sliding in never types: neither after a new talk on the other side, nor
// after the panel is hidden.
TEST_F(TalkPanel, ATalkCutOffDuringItsEntranceTypesNothing) {
    Text& playerText = Part("PlayerSide/TalkText").Get<Text>();
    TutorialController::instance().Show(ET_Story_1);
    Step(0.2);
    TutorialController::instance().Show(ET_Story_2, TT_Player);
    Step(0.4);
    EXPECT_EQ(playerText.VisibleCharacters(), 0) << "the player's portrait is not in yet";
    Step(0.5);
    EXPECT_GT(playerText.VisibleCharacters(), 0);

    TutorialController::instance().Show(ET_Story_1);
    Step(0.2);
    panel->Hide();
    Step(1.5);
    EXPECT_EQ(BossText().VisibleCharacters(), 0);
    EXPECT_FALSE(Part("BossSide/EndMarker").IsActiveSelf());
}

// The arrow drops onto the control that the talk names, stays on it as it moves, and goes once the player is there.
TEST_F(TalkPanel, TheArrowPointsAtTheRealControl) {
    TutorialController::instance().Advise(ET_Rank_3_Mission_6_Lose_1, SGT_SafeShop);
    Step(3);
    TapMask();
    TapMask();
    EXPECT_FALSE(panel->IsTalking());
    ASSERT_TRUE(panel->IsGuideShown());
    Step(0.5);
    const Rect button = Part("BottomBar/SafeShop").ScreenBounds();
    const Vec2 point = Part("GuideArrow").ScreenPosition();
    EXPECT_NEAR(point.x, button.Centre().x, 0.5);
    EXPECT_NEAR(point.y, button.Max.y + 8, 0.5);
    EXPECT_EQ(Part("GuideArrow").Rotation(), 0);
    EXPECT_TRUE(Part("GuideArrow/Tip").ScreenBounds().Min.y >= button.Max.y) << "it bobs above the button";

    Part("BottomBar/SafeShop").SetX(300);
    Step(0.1);
    EXPECT_NEAR(Part("GuideArrow").ScreenPosition().x, Part("BottomBar/SafeShop").ScreenBounds().Centre().x, 0.5);

    TutorialController::instance().g_ShowGuideType = SGT_None;
    Step(0.1);
    EXPECT_FALSE(panel->IsGuideShown());
}

TEST_F(TalkPanel, HidingKeepsTheArrowsTargetUnlessItIsTheMissionBar) {
    TutorialController::instance().Advise(ET_Rank_3_Mission_6_Lose_1, SGT_SafeShop);
    panel->HideGuideMission();
    EXPECT_FALSE(panel->IsTalking());
    EXPECT_EQ(TutorialController::instance().g_ShowGuideType, SGT_SafeShop);
    TutorialController::instance().g_ShowGuideType = SGT_Mission;
    panel->HideGuideMission();
    EXPECT_EQ(TutorialController::instance().g_ShowGuideType, SGT_None);
    panel->Hide();
    EXPECT_FALSE(panel->IsGuideShown());
}

// The tap that closes talk 44 ends the tutorial; after that no talk shows.
TEST_F(TalkPanel, TheLastTalkEndsTheTutorial) {
    TutorialController::instance().Show(ET_Rank_4_Mission_1_4);
    Step(5);
    TapMask();
    EXPECT_FALSE(TutorialController::instance().bTutorial);
    EXPECT_FALSE(panel->IsTalking());
    TutorialController::instance().Show(ET_Story_1);
    EXPECT_FALSE(panel->IsTalking());
}

}  // namespace
}  // namespace ostrel
