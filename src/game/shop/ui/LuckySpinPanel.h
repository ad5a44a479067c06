#pragma once

#include "engine/runtime/Routine.h"
#include "game/core/framework/Board.h"

namespace ostrel {

// The lucky wheel: eight slots round a wheel that turns to the prize, then a result board that claims it. From the
// spin until the claim the back key, the spin button and the close button do nothing, so that the spin is settled
// once (a save meanwhile settles it first).
class LuckySpinPanel : public Board, public Unique<LuckySpinPanel> {
public:
    static constexpr float SPIN_SECONDS = 3;

private:
    void OnShow() override;
    void OnHide() override;
    void Close() override;
    void Update() override;
    void BuildWheel();
    void DrawSpinControls(bool bFreeSpin);
    void Spin();
    void SkipTime();
    void ClaimReward();
    Routine Turn();

    bool spinning_ = false;
};

}  // namespace ostrel
