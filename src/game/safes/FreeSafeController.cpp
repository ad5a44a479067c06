/*
 * Counts down to the next free safe and announces each change of its state. Init restores the
 * wait, the day's videos and the unlock from the preferences, and has to run after SceneMain has
 * settled bNewDay. Update then runs the timer, and opening the safe or watching a video changes
 * both the members and their saved copies.
 */
#include "game/safes/FreeSafeController.h"

#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"
#include "game/core/config/ConstKeyPrefs.h"
#include "game/core/config/ConstValue.h"
#include "game/core/framework/TimeUtil.h"
#include "game/core/hub/SceneMain.h"
#include "game/fights/CigarFightConfig.h"
#include "platform/Preferences.h"

namespace ostrel {

namespace {

constexpr const char* KEY_COUNT_OPEN_FREE_SAFE = "kcountofs";
// In seconds. The first is short, so that a new player sees the safe come back.
constexpr double FIRST_WAIT = 90, LATER_WAIT = 3 * 60 * 60;

}  // namespace

void FreeSafeController::Init() {
    bFreeSafe = false;
    const DateTime now = TimeUtil::Now();
    // The saved stamp is the moment of readiness, so time away counts. One that has passed gives a
    // wait of 0 or less, and the first Update announces the safe.
    fTimerWaitFreeSafe = (TimeUtil::ReadTimeStamp(ConstKeyPrefs::TIMESTAMP_FREE_SAFE, now) - now).TotalSeconds();

    Preferences& prefs = Prefs();
    if (SceneMain::instance().bNewDay)
        prefs.SetInt(ConstKeyPrefs::NUMBER_ADS_FREE_SAFE_PER_DAY, ConstValue::MAX_ADS_FREE_SAFE_PER_DAY);
    numberAdsRemain = prefs.GetInt(ConstKeyPrefs::NUMBER_ADS_FREE_SAFE_PER_DAY, ConstValue::MAX_ADS_FREE_SAFE_PER_DAY);
    g_CurOpenFreeSafe = prefs.GetInt(KEY_COUNT_OPEN_FREE_SAFE);

    // Without a saved flag the unlock follows from the campaign: any position other than fight 1,
    // 1 means that the first has been won.
    if (!prefs.HasKey(ConstKeyPrefs::ACTIVE_FREE_SAFE))
        prefs.SetInt(ConstKeyPrefs::ACTIVE_FREE_SAFE, CigarFightConfig::instance().Position() != tagFightId{1, 1});
    bActiveFreeSafe = prefs.GetInt(ConstKeyPrefs::ACTIVE_FREE_SAFE) == 1;
}

void FreeSafeController::Update() {
    if (fTimerWaitFreeSafe > 0) {
        fTimerWaitFreeSafe -= Time::DeltaTime();
    } else if (!bFreeSafe) {
        bFreeSafe = true;
        OnNotifyFreeSafe(true);
    }
}

void FreeSafeController::SetTimerWaitFreeSafe() {
    Prefs().SetInt(KEY_COUNT_OPEN_FREE_SAFE, ++g_CurOpenFreeSafe);
    bFreeSafe = false;
    // The count has just been raised, so the first opening sees 1 and waits 90 seconds; later ones
    // wait 10800.
    fTimerWaitFreeSafe = g_CurOpenFreeSafe == 1 ? FIRST_WAIT : LATER_WAIT;
    TimeUtil::WriteTimeStamp(ConstKeyPrefs::TIMESTAMP_FREE_SAFE, TimeUtil::Now().AddSeconds(fTimerWaitFreeSafe));
    OnNotifyFreeSafe(false);
}

void FreeSafeController::SkipWaitingFreeSafe() {
    if (bFreeSafe || numberAdsRemain <= 0) return;
    bFreeSafe = true;
    // Keeps the safe ready after a restart. The running timer may simply run out, since bFreeSafe
    // stops Update from announcing it twice.
    TimeUtil::WriteTimeStamp(ConstKeyPrefs::TIMESTAMP_FREE_SAFE, TimeUtil::Now());
    Prefs().SetInt(ConstKeyPrefs::NUMBER_ADS_FREE_SAFE_PER_DAY, --numberAdsRemain);
    OnNotifyFreeSafe(true);
}

void FreeSafeController::SetActiveFreeSafe() {
    bActiveFreeSafe = true;
    Prefs().SetInt(ConstKeyPrefs::ACTIVE_FREE_SAFE, 1);
    // Listeners may have been told while the safe was still locked, so a ready one is announced
    // again.
    if (bFreeSafe) OnNotifyFreeSafe(true);
}

}  // namespace ostrel
