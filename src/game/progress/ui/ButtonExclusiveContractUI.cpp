#include "engine/ui/Text.h"
#include "game/core/framework/TimeFormat.h"
#include "game/progress/ExclusiveContractController.h"

namespace ostrel {

// The contract's side button: the time left in the season, and a badge while a reward waits.
class ButtonExclusiveContractUI : public Component {
    void OnCreate() override {
        GetNode().Find("Timer").SetActive(true);
        WhileAlive(ExclusiveContractController::OnNotifyClaimReward, [this](bool waits) { badge_->SetActive(waits); });
    }

    void Update() override {
        const int seconds = std::max(0, static_cast<int>(ExclusiveContractController::instance().fTimerWaitRefresh));
        if (std::exchange(shownSeconds_, seconds) != seconds) timeLeft_->SetText(TimeFormat::FormatWithSpace(seconds));
    }

    Child<Node> badge_{this, "Badge"};
    Child<Text> timeLeft_{this, "TimerText"};
    int shownSeconds_ = -1;
};

OSTREL_COMPONENT(ButtonExclusiveContractUI);

}  // namespace ostrel
