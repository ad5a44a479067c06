#pragma once

#include <cstdint>

#include "game/core/framework/Board.h"

namespace ostrel {

class Text;

// The purchase board of a safe: what it may hold, its drop rates, the openings left to its guaranteed rarity, and how
// to pay: diamonds, a key, the free opening, or a video that ends the free safe's wait. It stays open under the
// opening, which closes it when the reveal ends.
class ConfirmBuySafePanelUI : public Board, public Unique<ConfirmBuySafePanelUI> {
public:
    void Open(std::uint8_t safeType);
    void ShowDropRate();
    void BuyFreeClick();
    void BuyWithAdsClick();
    void Buyx1SafeClick();
    void Buyx1SafeWithKeyClick();

private:
    void OnCreate() override;
    void OnShow() override;
    void Update() override;
    void Redraw();
    void PlaceTitleIcons();
    void ShowFreeButtons();
    void StartOpening(bool bUseKey);

    std::uint8_t m_SafeType = 1;
    double fTimerWaitFreeSafe = 0;
    Child<Text> TimerWaitFreeSafeText{this, "TimerWaitFreeSafeGO/TimerWaitFreeSafeText"};
};

}  // namespace ostrel
