#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/framework/Board.h"

namespace ostrel {

// Items and legendary capos for blitz coins. The capo offers can be drawn again for diamonds.
class BlackMarketPanelUI : public Board, public Unique<BlackMarketPanelUI> {
public:
    void ReloadUI();
    void UpdateBlitzCoinUI();
    void BuyItem(int id);
    void RefreshCapos();

private:
    void OnCreate() override;
    void OnShow() override;
    void OnHide() override;

    Child<Node> ContentTransf{this, "Offers/Content"}, RefreshCaposButton{this, "RefreshCaposButton"};
    Child<Text> BlitzCoinText{this, "Coins/AmountText"},
        RefreshCaposDiamondCostText{this, "RefreshCaposButton/Price/PriceText"};
};

// One offer, asked about once more before the coins are spent.
class ConfirmBuyItemInBlackMarketUI : public Board, public Unique<ConfirmBuyItemInBlackMarketUI> {
public:
    void Show(int index);
    void Buy();

private:
    void OnCreate() override;

    Child<Node> LegendaryCapoItemGO{this, "CapoGO"}, NomalItemGO{this, "ItemGO"};
    Child<Image> LegendaryCapoItemNumGO{this, "Amount/CapoNumGO"}, NomalItemNumGO{this, "Amount/ItemNumGO"};
    Child<Text> ItemName{this, "ItemName"}, NumText{this, "Amount/NumText"},
        BlitzCoinText{this, "BuyButton/Price/PriceText"};
    int Index = 0;
    int BlitzCoin = 0;
};

}  // namespace ostrel
