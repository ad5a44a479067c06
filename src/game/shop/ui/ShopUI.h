#pragma once

#include <cstdint>

#include "game/core/framework/Board.h"

namespace ostrel {

struct tagCashItem;
struct tagDiamondPackItem;

// The shop's page: four tabs over four lists. Safe holds the safe shop, Package stays empty, Cash lists the cash
// offers and Diamond the diamond packs. A list is rebuilt each time its tab is entered.
class ShopUI : public Component, public Unique<ShopUI> {
public:
    enum class TopPanelState { None, Safe, Package, Cash, Diamond };

    // Switches to the Safe tab, for the buttons elsewhere that lead to the safes.
    void ShowSafe();
    void ShowCashItemDetail(std::uint8_t cashItemId);
    TopPanelState Tab() const { return m_TopPanelState; }

private:
    void OnCreate() override;
    void SwitchTo(TopPanelState state);

    TopPanelState m_TopPanelState = TopPanelState::None;
};

// One cash offer: its picture, name and diamond price, or the free mark for the one paid by a video.
class CashItemUI : public Component {
public:
    void SetInfo(const tagCashItem& item);

private:
    void OnCreate() override;

    std::uint8_t Id = 0;
};

// One diamond pack: its picture, name, diamonds and the store's price. A tap starts its purchase.
class DiamondPackItemUI : public Component {
public:
    void SetInfo(const tagDiamondPackItem& item);
    void BuyClick();

private:
    void OnCreate() override;

    std::uint8_t Id = 0;
};

// Confirms a cash offer. The amount is fixed when it opens: the purchase pays it even if the income changes meanwhile.
class CashItemDetailPanelUI : public Board, public Unique<CashItemDetailPanelUI> {
public:
    void Show(std::uint8_t cashItemId);
    void BuyClick(std::uint8_t id, int priceDiamond, double addCash);
    void FreeClick(std::uint8_t id, int priceDiamond, double addCash);
};

}  // namespace ostrel
