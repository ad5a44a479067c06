#pragma once

#include <cstdint>

#include "game/core/framework/Board.h"

namespace ostrel {

class Image;
class Text;

// The stash: the keys, shards, boosts and coins that the player holds, in three tabs. It always opens on All.
class StashUI : public Board, public Unique<StashUI> {
public:
    enum class TopPanelState { None, All, Resource, Capo };

    void Reload();
    // The slots that a tab's grid draws for so many items: whole rows, and never fewer than fill the sheet, so the
    // stash reads as an inventory with room for more.
    static int SlotCount(int owned);
    static constexpr int COLUMNS = 5, SHEET_ROWS = 7;

private:
    void OnCreate() override;
    void OnShow() override;
    void OnHide() override { m_TopPanelState = TopPanelState::None; }
    void SwitchTo(TopPanelState state);
    void Fill(TopPanelState state);

    TopPanelState m_TopPanelState = TopPanelState::None;
};

// One cell of the stash; a tap shows the item's details with its use.
class StashItemUI : public Component {
public:
    void SetInfo(int itemId, std::uint8_t itemRarity, int num);

private:
    void OnCreate() override;

    int ItemId = 0;
    double ItemNum = 0;
};

// An item's name, rarity, amount and what it does. From the stash it also offers its use, with the amount picked by
// plus and minus; other screens show it only.
class ItemDetailPanelUI : public Board, public Unique<ItemDetailPanelUI> {
public:
    void Open(int itemId, double itemNum, bool bUse);
    void AddAmount();
    void MinusAmount();
    void Use();

private:
    void OnCreate() override;
    void ShowAmount();

    int ItemId = 0, maxAmount = 0, curAmount = 0;
};

}  // namespace ostrel
