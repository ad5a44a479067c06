#pragma once

#include "game/core/framework/Board.h"

namespace ostrel {

// Shows the piggy bank as it is when it opens, and sells what it holds once it holds the level's minimum.
class PiggyBankUI : public Board, public Unique<PiggyBankUI> {
private:
    void OnShow() override;
    void Buy();
    void ShowRule();
};

}  // namespace ostrel
