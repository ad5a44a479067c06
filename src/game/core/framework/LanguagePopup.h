#pragma once

#include "game/core/framework/Board.h"

namespace ostrel {

// The list of the ten languages, the one in use switched on. Choosing another changes every text at once.
class LanguagePopup : public Board, public Unique<LanguagePopup> {
    void OnShow() override;
    void ToggleChange(int code);

    Child<Node> rows_{this, "Content"};
};

}  // namespace ostrel
