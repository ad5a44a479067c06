/*
 * Shows the current page of login days and collects the banked rewards. LoadReward rebuilds the
 * texts, the cells and the button from LoginCalendar, both on opening and after a successful
 * collection. CollectReward takes one reward for a press, pauses the button and passes the
 * remaining state on to the office.
 */
#include "game/progress/ui/LoginCalendarUI.h"

#include "engine/scene/Prefab.h"
#include "game/city/ui/OfficeUI.h"
#include "game/core/config/ConstValueString.h"
#include "game/core/framework/AudioManager.h"
#include "game/core/framework/Optimizer.h"
#include "game/core/state/PersistData.h"
#include "game/progress/LoginCalendar.h"
#include "game/progress/ui/RewardCell.h"
#include "game/progress/ui/RuleBoard.h"

namespace ostrel {

OSTREL_COMPONENT(LoginCalendarUI);

namespace {

using Status = LoginCalendar::DayStatus;

// The number is the cell's place on the page, counted from 1.
void ShowDay(Node& cell, const LoginCalendar::Day& day, int number) {
    cell.SetName("Day_" + std::to_string(number));
    const auto colour =
        day.Status == Status::Collected ? ConstValue::GREEN_COLOR_RICHTEXT : ConstValue::YELLOW_COLOR_RICHTEXT;
    cell.Find<Text>("DayText").SetBuilder([colour, number] {
        return Optimizer::JoinString(colour, Localize(KeyConfigText::txt_day), " ", number, ConstValue::END_RICHTEXT);
    });
    auto& reward = cell.Find<RewardCell>("Reward");
    reward.ShowReward(day.RewardId);
    // Ahead sets the first two marks and Collected the third; Today gets the glow instead.
    reward.SetMarks(day.Status == Status::Ahead, day.Status == Status::Ahead, day.Status == Status::Collected);
    reward.SetGlowing(day.Status == Status::Today);
}

}  // namespace

void LoginCalendarUI::OnCreate() {
    // The first start of a day, once the office is open, shows what the day has banked: after the boards that loading
    // has opened already, such as a new rank's, which holds the back key until it is confirmed.
    WhileAlive(PersistData::OnShowLoginCalendar, [this] {
        PlayClick();
        Queue();
    });
    Bind("CollectButton", [this] { CollectReward(); });
    Bind("RuleButton", [] { RuleBoard::instance().ShowRule(ConstValueString::RULE_LOGIN_CALENDAR()); });
}

void LoginCalendarUI::LoadReward() {
    TotalDaysText->SetBuilder([] {
        return Localize(KeyConfigText::lbl_total_login_days) + " " + std::to_string(LoginCalendar::TotalLoginDays());
    });
    AvailableText->SetBuilder([] {
        return Optimizer::JoinString(Localize(KeyConfigText::lbl_available_rewards), " ",
                                     ConstValue::GREEN_COLOR_RICHTEXT, LoginCalendar::Available(),
                                     ConstValue::END_RICHTEXT);
    });
    days_->DestroyChildren();
    int number = 0;
    for (const LoginCalendar::Day& day : LoginCalendar::CurrentPage())
        ShowDay(Instantiate("Prefabs/Progress/CalendarDay", days_), day, ++number);
    CollectButton->SetInteractable(LoginCalendar::Available() > 0);
}

void LoginCalendarUI::CollectReward() {
    PlayClick();
    // When nothing was collected the page is left alone, but the office is told all the same.
    if (LoginCalendar::Collect()) {
        // LoadReward may enable the button, so the pause has to be set after it.
        LoadReward();
        // A pause between presses lets each reward be seen.
        CollectButton->SetInteractable(false);
        // The count is read again when the pause ends: with two banked, the first press leaves one
        // and the button returns; the second leaves none and it stays off.
        Delay(0.5f, [this] { CollectButton->SetInteractable(LoginCalendar::Available() > 0); });
    }
    OfficeUI::instance().NotifyLoginCalendar(LoginCalendar::Available() > 0);
}

}  // namespace ostrel
