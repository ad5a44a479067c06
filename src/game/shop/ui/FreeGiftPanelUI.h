#pragma once

#include "game/core/framework/Board.h"

namespace ostrel {

// Offers the free gift: claimed by a video, or doubled for diamonds, after up to seven shuffles. A new draw closes
// it, so that the player never claims a gift other than the one on screen.
class FreeGiftPanelUI : public Board, public Unique<FreeGiftPanelUI> {
private:
    void OnShow() override;
    void Draw(int curNumberShuffle);
    void ClaimByVideo();
    void ClaimByDiamond();
};

}  // namespace ostrel
