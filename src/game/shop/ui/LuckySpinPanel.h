#pragma once

#include "game/core/framework/Board.h"

namespace ostrel {

class LuckySpinItemUI;

// The lucky wheel: eight reels that turn to the prize under the pointer, then a result board that claims it. From
// the spin until the claim the back key, the spin button and the close button do nothing, so that the spin is
// settled once (a save meanwhile settles it first).
class LuckySpinPanel : public Board, public Unique<LuckySpinPanel> {
public:
    static constexpr float SPIN_SECONDS = 6, RESULT_DELAY_SECONDS = 1.5f;

private:
    void OnCreate() override;
    void OnShow() override;
    void OnHide() override;
    void Close() override;
    void Update() override;
    void BuildWheel();
    void DrawSpinControls(bool bFreeSpin);
    void PlaceTimer();
    void DrawBonusBar();
    void Spin();
    // From the start of a spin to its claim the board cannot be closed, and its close button says so.
    void SetSpinning(bool spinning);
    void EndSpin();
    void ShowResult();
    void SkipTime();
    void ClaimReward();
    template <class Play>
    void ForEachReel(Play play);

    bool spinning_ = false;
    int shownSeconds_ = -1;
};

}  // namespace ostrel
