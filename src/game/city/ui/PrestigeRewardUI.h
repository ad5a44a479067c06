#pragma once

#include "game/core/framework/Board.h"

namespace ostrel {

// Shows what the next rank pays: for information, or with the button that moves to the next street.
class PrestigeRewardUI : public Board, public Unique<PrestigeRewardUI> {
public:
    enum class EShow { GoToNewStreet, ViewInfo };

    void ShowBoard(EShow showState);
    void HideBoard();

private:
    void OnCreate() override;

    EShow state_ = EShow::ViewInfo;
    float fullHeight_ = 0;  // Of the board with its Go button.
};

}  // namespace ostrel
