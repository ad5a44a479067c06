#pragma once

#include "engine/scene/Scene.h"
#include "engine/tween/Tween.h"
#include "game/progress/TutorialController.h"

namespace ostrel {

class TextTypeWriter;

// Plays the tutorial's talks over the dimmed screen, and drops the guide arrow onto the control that a talk names. A
// first tap completes the typing; the next goes on with the script. The arrow follows its control wherever it moves.
//
// The controls of the bottom bar that it points at are found by name: "BottomBar/SafeShop" and "BottomBar/Capo".
class TutorialPanelUI : public Component, public Unique<TutorialPanelUI> {
public:
    // The talk and the arrow. The arrow's target stays set.
    void Hide();
    // The talk, and the arrow if it points at the mission bar.
    void HideGuideMission();

    // Whether a talk is on screen.
    bool IsTalking() const { return MaskGO->IsActiveSelf(); }
    bool IsGuideShown() const { return GuideArrowGO->IsActiveSelf(); }

    // Characters of the talk's text, as the player sees them; 0 for a talk without one.
    static int GetTalkLeght(ETalkId eTalkId);

private:
    // A tap first does nothing, then completes the typing, then goes on.
    enum class Phase { Entering, Typing, Ended };

    void OnCreate() override;
    void Update() override;
    void Show(Talk talk);
    void ShowSpeaker();
    Routine SkipTalk(float delayTime);
    Routine EndTalk(float delayTime);
    void OnMaskTap();
    void MaskClickSkip();
    void MaskClick();
    void ShowGuide();
    void HideTalk();
    void PlaceGuide();
    const Node* GuideTarget() const;
    Node& Side() const { return talk_.Speaker == TT_Player ? *MainBoardPlayerGO : *MainBoardBossGO; }
    Node& Marker() const { return Side().Find("EndMarker"); }
    TextTypeWriter& Writer() const;

    Child<Node> MaskGO{this, "TalkMask"}, MainBoardBossGO{this, "BossSide"}, MainBoardPlayerGO{this, "PlayerSide"};
    Child<Node> BossGO{this, "Boss"}, CapoGO{this, "Capo"};
    Child<Node> GuideArrowGO{this, "GuideArrow"}, arrowTip_{this, "GuideArrow/Tip"};
    Talk talk_;
    Phase phase_ = Phase::Entering;
    Tween TweenGuide;
};

}  // namespace ostrel
