/*
 * Shows offline earnings as a short count-up. The income event reaches SetInfo, which opens the
 * board with its cash, time and bar at zero and then starts Count. After a pause, Count runs the
 * bar, the time label and both numbers side by side over one shared duration, so that they finish
 * together.
 */
#include "game/city/ui/CashRewardOfflineUI.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/config/ConstValue.h"
#include "game/core/framework/AudioManager.h"
#include "game/core/framework/LocalizeManager.h"
#include "game/core/framework/NumberFormat.h"
#include "game/core/framework/Optimizer.h"
#include "game/core/framework/TimeFormat.h"
#include "game/core/framework/Util.h"
#include "game/core/load/OfflineIncome.h"
#include "game/core/state/PersistData.h"

namespace ostrel {

OSTREL_COMPONENT(CashRewardOfflineUI);

void CashRewardOfflineUI::OnCreate() {
    Bind("OkButton", [this] {
        PlayClick();
        Hide();
    });
    // An income of zero or less leaves the board closed.
    WhileAlive(PersistData::OnShowOfflineIncome, [this](const OfflineIncome& income) {
        if (income.totalIdleAmount > 0)
            SetInfo(income.totalIdleAmount, income.diffInSeconds, income.maxIdleTimeInSeconds, income.totalCapoUnlock);
    });
}

void CashRewardOfflineUI::SetInfo(double cash, double idleTime, double maxTime, int totalCapoUnlock) {
    Show();
    Node& root = GetNode();
    root.Find<Text>("CashText").SetText("x0");
    root.Find<Text>("OfflineTimeText").SetText(TimeFormat::FormatWithColon(0));
    // The cast comes before the division, so part hours survive: 90 minutes in total give 1.5, not
    // 1.
    const float hours = static_cast<float>(totalCapoUnlock * ConstValueCapo::TIME_IDLE_CAPO_IN_MINUTE) / 60;
    root.Find<Text>("MaxOfflineTimeText").SetBuilder([hours] {
        return Optimizer::JoinString(Localize(KeyConfigText::txt_max), " ", NumberFormat::Plain(hours), "h");
    });
    root.Find<Text>("Note2Text").SetBuilder([totalCapoUnlock] {
        return Optimizer::JoinString(KeyConfigText::lbl_jp_your_capos, totalCapoUnlock);
    });
    root.Find<Image>("TimeBar/Fill").SetFillAmount(0);
    // The label starts half a bar's width left of its origin, and Count later moves it by a share
    // of the full width. With a bar 400 wide and a fill of 0.25 it goes from -200 to -100.
    root.Find("OfflineTime").SetX(-root.Find("TimeBar").Size().x / 2);
    StartRoutine(Count(0.3f, static_cast<float>(idleTime / maxTime), cash, idleTime));
}

Routine CashRewardOfflineUI::Count(float delay, float fill, double cash, double idleTime) {
    co_await Yielders::Get(delay);
    Node& root = GetNode();
    // A longer absence counts for longer: a fill of 0.5 takes 1 second in 10 steps, a full bar 1.5
    // seconds in 15.
    const float seconds = fill + 0.5f;
    Tween::Fill(root.Find<Image>("TimeBar/Fill"), fill, seconds);
    Tween::MoveX(root.Find("OfflineTime"), fill * root.Find("TimeBar").Size().x, seconds).SetRelative();
    const int steps = static_cast<int>(seconds * 10);
    StartRoutine(Util::ShowEffectAscTime(root.Find<Text>("OfflineTimeText"), 0, idleTime, idleTime, seconds, steps));
    StartRoutine(Util::ShowEffectAscNumber(root.Find<Text>("CashText"), 0, cash, cash, seconds, steps));
}

}  // namespace ostrel
