/*
 * Plays the claim of a tribute as a short count-up. SetInfo opens the board with everything at
 * zero and starts CountUp, which waits for the popup to open and then runs the bar, its marker and
 * both numbers over one shared duration. CigarIncome carries the amount from SetInfo to OnHide,
 * where the reward effect is raised.
 */
#include "game/world/ui/TributeBoardUI.h"

#include "engine/tween/Tween.h"
#include "game/core/config/ConstValue.h"
#include "game/core/framework/AudioManager.h"
#include "game/core/framework/NumberFormat.h"
#include "game/core/framework/Optimizer.h"
#include "game/core/framework/TimeFormat.h"
#include "game/core/framework/Util.h"
#include "game/core/hub/GameHandler.h"

namespace ostrel {

OSTREL_COMPONENT(TributeRewardIdleUI);

void TributeRewardIdleUI::OnCreate() {
    Bind("CollectButton", [this] {
        PlayClick();
        Hide();
    });
}

void TributeRewardIdleUI::SetInfo(const std::string& continentName, double cigar, double idleTime, float maxTimeInHour,
                                  double incomePerMin) {
    Show();
    CigarIncome = cigar;
    // The name is copied into the builder, which outlives the reference passed in.
    GetNode().Find<Text>("TitleText").SetBuilder([continentName] {
        return Optimizer::JoinString(continentName, "'s", " ", Localize(KeyConfigText::txt_tribute));
    });
    CigarText->SetText("x0");
    IdleTimeText->SetText(TimeFormat::FormatWithColon(0));
    const std::string cap = Optimizer::JoinString(maxTimeInHour, "h");
    MaxIdleTimeText->SetText(cap);
    NoteMaxIdleTimeText->SetText(cap);
    NoteIncomePerMinText->SetText(NumberFormat::Default(incomePerMin) + "/min");
    ProgressIdleTimeImage->SetFillAmount(0);
    const float width = BaseProgressIdleTimeImage->Size().x;
    IdleTimeTransform->SetX(-width / 2);
    // The idle time is in seconds and the limit in hours: 7200 s of 4 h is 7200 / 14400 = 0.5.
    const auto fill = static_cast<float>(idleTime / static_cast<double>(maxTimeInHour * 60 * 60));
    StartRoutine(CountUp(cigar, idleTime, fill));
}

Routine TributeRewardIdleUI::CountUp(double cigar, double idleTime, float fill) {
    co_await Yielders::Get(ConstValue::DURATION_SCALE_POPUP);
    // A fuller bar runs longer: a fill of 0.5 takes 1 s in 10 steps, a full one 1.5 s in 15.
    const float duration = fill + 0.5f;
    const int steps = static_cast<int>(duration * 10);
    Tween::Fill(*ProgressIdleTimeImage, fill, duration);
    // Relative to the left end set in SetInfo: on a bar 400 wide, the marker goes from -200 by 0.5
    // * 400 to 0, where the fill ends.
    Tween::MoveX(*IdleTimeTransform, fill * BaseProgressIdleTimeImage->Size().x, duration).SetRelative();
    StartRoutine(Util::ShowEffectAscTime(Handle<Text>(&*IdleTimeText), 0, idleTime, idleTime, duration, steps));
    StartRoutine(Util::ShowEffectAscNumber(Handle<Text>(&*CigarText), 0, cigar, cigar, duration, steps));
}

void TributeRewardIdleUI::OnHide() {
    if (CigarIncome > 0) GameHandler::OnShowRewardEffect(IT_Cigar, II_Cigar, CigarIncome, 0);
    // Cleared so that another hide without a new claim raises no second effect.
    CigarIncome = 0;
}

}  // namespace ostrel
