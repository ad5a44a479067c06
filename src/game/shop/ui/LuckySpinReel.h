#pragma once

#include <string>

#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace ostrel {

struct tagLuckySpinItem;

// One reel of the lucky wheel: a wedge from the hub to the rim with its prize near the rim. A tap tells what the
// prize is.
class LuckySpinItemUI : public Component {
public:
    void SetInfo(const tagLuckySpinItem& slot);

    int ItemId = 0;
    double ItemNum = 0;

private:
    void OnCreate() override;

    Child<Image> ItemImage{this, "ItemButton/ItemImage"};
    Child<Text> AmountText{this, "ItemButton/AmountText"};
};

// Plays a reel's look: a slow shimmer at rest, a blink while the wheel turns, a pulse when it wins, a shade when it
// loses. The four names are the attributes "idle", "spin", "win" and "lose".
class LuckySpinAnimationController : public Component {
public:
    void Idle() { Play(idleAnimationName, true, 1); }
    void Spin() { Play(spinAnimationName, true, 1); }
    void Win() { Play(winAnimationName, true, 3.2f); }
    void Lose() { Play(loseAnimationName, false, 1); }

    std::string idleAnimationName, spinAnimationName, winAnimationName, loseAnimationName;

private:
    void Configure(Attributes& attributes) override;
    void Play(const std::string& name, bool loop, float timeScale);

    Child<SkeletonAnimation> skeleton_{this, ""};
};

}  // namespace ostrel
