#pragma once

#include <string>

#include "engine/runtime/Event.h"
#include "engine/scene/Scene.h"

namespace ostrel {

class SkeletonAnimation;

// Plays a safe's figure through an opening: it drops in, waits, shakes as its dial turns, and swings open. The opening
// is done, and the roll may follow, when the shaking ends or the player skips it.
class SafeOpenAnimationController : public Component {
public:
    void SetInitAnimationName(std::string name) { initAnimationName = std::move(name); }
    void DropDown();
    void StartOpen(bool bUseKey);
    void SkipOpen();
    // Whatever plays ends at once.
    void SetCompleteDoneAnimation();

    static inline StaticEvent<> OnHandleAnimationOpenDone;

    std::string dropDownAnimationName = "drop", idleAnimationName = "idle", startOpenAnimationName = "open",
                startOpenNoKeyAnimationName = "open_nokey", doneOpenAnimationName = "done";

private:
    void Start() override;
    void Done();
    SkeletonAnimation& Figure() const;

    std::string initAnimationName;
    bool bStartOpen = false, bSkipOpen = false, bDone = false;
};

}  // namespace ostrel
