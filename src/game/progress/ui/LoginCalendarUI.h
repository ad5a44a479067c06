#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/framework/Board.h"

namespace ostrel {

// The login calendar: a page of days, and the button that collects those that are banked, one for each press.
class LoginCalendarUI : public Board, public Unique<LoginCalendarUI> {
    void OnCreate() override;
    void OnShow() override { LoadReward(); }
    void LoadReward();
    void CollectReward();

    Child<Node> days_{this, "Days"};
    Child<Button> CollectButton{this, "CollectButton"};
    Child<Text> TotalDaysText{this, "TotalDaysText"}, AvailableText{this, "AvailableText"};
};

}  // namespace ostrel
