#pragma once

#include <string>

#include "game/core/framework/Board.h"

namespace ostrel {

// Tells the player, once the game stands, that the saved game could not be read and what was done about it. The text
// is the state owner's, in English.
class SaveNoticeBoard : public Board, public Unique<SaveNoticeBoard> {
private:
    void OnCreate() override;
    void OnShow() override;

    std::string notice_;
};

}  // namespace ostrel
