#pragma once

#include "game/core/framework/Board.h"

namespace ostrel {

// Offers a level's worth of contract points for diamonds.
class AlertAddContractPointUI : public Board, public Unique<AlertAddContractPointUI> {
    void OnShow() override;
};

}  // namespace ostrel
