#pragma once

#include "engine/scene/Scene.h"
#include "game/progress/TutorialController.h"

namespace ostrel {

class TextTypeWriter;

// Plays the tutorial's talks over the dimmed screen, and drops the guide arrow onto the control that a talk names. A
// first tap completes the typing; the next goes on with the script.
class TutorialPanelUI : public Component, public Unique<TutorialPanelUI> {
public:
    // The talk and the arrow. The arrow's target stays set.
    void Hide();
    // The talk, and the arrow if it points at the mission bar.
    void HideGuideMission();

private:
    enum class Phase { Entering, Typing, Ended };

    void OnCreate() override;
    void Update() override;
    void Show(Talk talk);
    Node& ShowSpeaker();
    Routine PlayTalk();
    void EndTalk();
    void MaskClick();
    void ShowGuide();
    void HideTalk();
    const Node* GuideTarget() const;
    Node& Side() const { return talk_.Speaker == TT_Player ? *MainBoardPlayerGO : *MainBoardBossGO; }
    TextTypeWriter& Writer() const;

    Child<Node> MaskGO{this, "TalkMask"}, MainBoardBossGO{this, "BossSide"}, MainBoardPlayerGO{this, "PlayerSide"};
    Child<Node> BossGO{this, "Boss"}, CapoGO{this, "Capo"};
    Child<Node> GuideArrowGO{this, "GuideArrow"}, arrowTip_{this, "GuideArrow/Tip"};
    Talk talk_;
    Phase phase_ = Phase::Entering;
};

}  // namespace ostrel
