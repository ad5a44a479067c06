#pragma once

#include <cstdint>

#include "engine/scene/Scene.h"
#include "engine/tween/Tween.h"

namespace ostrel {

class Text;

// The safe shop's page: the free safe with its state, and the golden and mystery cards with their price or keys. A
// tap on a card opens its purchase board; the opening and the reveal stand over everything, in OpenSafeUI.
class SafeUI : public Component, public Unique<SafeUI> {
public:
    void UpdateSafeUI(bool bShowGuideTutorial);
    void FreeSafeClick();
    void GoldenSafeClick();
    void MysterySafeClick();

    // The safe last chosen.
    std::uint8_t m_SafeType = 1;

private:
    void OnCreate() override;
    void OnEnable() override;
};

// The golden or the mystery card: the diamond price while no key is held, else the keys.
class SafeItemUI : public Component {
public:
    void SetInfo(std::uint8_t safeType, int numberKey, int diamondCost, bool bShowGuideTutorial);

private:
    void OnCreate() override;

    Child<Node> BuyWithDiamond{this, "BuyWithDiamond"};
    Child<Text> DiamondCostText{this, "BuyWithDiamond/DiamondCostText"};
    Child<Node> BuyWithKey{this, "BuyWithKey"};
    Child<Text> NumberKeyText{this, "BuyWithKey/NumberKeyText"};
    Child<Node> GuideTutorialImage{this, "GuideTutorialImage"};
    Tween guideBounce_;
};

// Which of its three states the free safe is in: ready, waiting with a video to skip the wait, or waiting out the
// countdown once the day's videos are spent.
class FreeSafeUI : public Component {
private:
    void OnEnable() override;
    void Update() override;
    void Redraw();

    Child<Node> FreeGO{this, "FreeGO"};
    Child<Node> OpenAdsGO{this, "OpenAdsGO"};
    Child<Node> TimerWaitFreeGO{this, "TimerWaitFreeGO"};
    Child<Text> TimerText{this, "TimerWaitFreeGO/TimerText"};
    Child<Node> numberAdsRemainGO{this, "numberAdsRemainGO"};
    Child<Text> numberAdsRemainText{this, "numberAdsRemainGO/numberAdsRemainText"};
    double fTimerWait = 0;
};

// The badge of the safe-shop tab: the keys held for the golden and mystery safes, and a mark while the free safe is
// ready and unlocked.
class NotifySafeCanOpenUI : public Component {
public:
    void SetNotifySafeCanOpenUI();
    void SetNotifyFreeSafeUI(bool bFreeSafe);

private:
    void OnCreate() override;

    Node* NotifyFreeSafeGO = nullptr;
};

}  // namespace ostrel
