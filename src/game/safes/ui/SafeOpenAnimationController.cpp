/*
 * Steps a safe's figure from the drop through the idle loop and the shaking to the open door. The
 * end of the shaking and a skip both lead to Done, which tells listeners once that the opening is
 * done; the three flags are never reset, so one component serves one opening.
 */
#include "game/safes/ui/SafeOpenAnimationController.h"

#include "engine/skeleton/SkeletonAnimation.h"
#include "game/core/config/ConstAudio.h"
#include "game/core/framework/AudioManager.h"

namespace ostrel {

OSTREL_COMPONENT(SafeOpenAnimationController);

SkeletonAnimation& SafeOpenAnimationController::Figure() const { return GetNode().Get<SkeletonAnimation>(); }

void SafeOpenAnimationController::Start() {
    // The initial name must be set before Start runs for the safe to drop in by itself.
    if (initAnimationName == dropDownAnimationName) DropDown();
}

void SafeOpenAnimationController::DropDown() {
    Figure().SetAnimation(0, dropDownAnimationName, false).OnComplete(this, [this] {
        // If the opening has already begun, the idle loop must not replace it.
        if (!bStartOpen) Figure().SetAnimation(0, idleAnimationName, true);
    });
}

void SafeOpenAnimationController::StartOpen(bool bUseKey) {
    if (bStartOpen) return;
    bStartOpen = true;
    AudioManager::instance().PlaySound(ConstAudio::SOUND_OPEN_SAFE_START);
    Figure()
        .SetAnimation(0, bUseKey ? startOpenAnimationName : startOpenNoKeyAnimationName, false)
        .OnComplete(this, [this] {
            if (!bSkipOpen) Done();
        });
}

void SafeOpenAnimationController::SkipOpen() {
    if (bSkipOpen || bDone) return;
    bSkipOpen = true;
    // The shaking's sound ends with the shaking, so that the door's is heard alone.
    AudioManager::instance().StopSound(ConstAudio::SOUND_OPEN_SAFE_START);
    Done();
}

// The roll follows this once, whether the shaking ended or was skipped.
void SafeOpenAnimationController::Done() {
    if (bDone) return;
    bDone = true;
    OnHandleAnimationOpenDone();
    Figure().SetAnimation(0, doneOpenAnimationName, false);
    AudioManager::instance().PlaySound(ConstAudio::SOUND_OPEN_SAFE_END);
}

// Speeds time up instead of cutting the animation: two seconds pass in 0.02.
void SafeOpenAnimationController::SetCompleteDoneAnimation() { Figure().TimeScale = 100; }

}  // namespace ostrel
