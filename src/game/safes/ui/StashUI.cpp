/*
 * Lists the held items in a tabbed grid and runs the board that describes one item and spends a
 * chosen number of it. Events from OfficeUI show and reload the grid and open the board. A tab
 * change or a reload ends in Fill, which rebuilds the grid from the save. On the board, Open sets
 * the item and the limits that the plus, minus and use buttons then work within, and Use spends
 * through ItemUse before asking for a reload.
 */
#include "game/safes/ui/StashUI.h"

#include <algorithm>
#include <map>
#include <optional>

#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/city/ui/OfficeUI.h"
#include "game/core/config/Config.h"
#include "game/core/config/ConstValue.h"
#include "game/core/framework/AudioManager.h"
#include "game/core/framework/BackSystem.h"
#include "game/core/framework/LocalizeManager.h"
#include "game/core/framework/NumberFormat.h"
#include "game/core/framework/Optimizer.h"
#include "game/core/hub/GameHandler.h"
#include "game/core/state/PersistData.h"
#include "game/safes/ItemUse.h"

namespace ostrel {

OSTREL_COMPONENT(StashUI);
OSTREL_COMPONENT(StashItemUI);
OSTREL_COMPONENT(ItemDetailPanelUI);

namespace {

// Indexed by the number of a TopPanelState, so the order must follow that enum; the first entry
// stands for None. Each name is also the start of node names, as in "AllToggle" and "AllSV", so
// renaming one breaks the lookups.
constexpr const char* TAB_NAMES[] = {"", "All", "Resource", "Capo"};

// Common text carries no colour, the other three are wrapped in a colour tag and its end, and an
// unknown rarity gives an empty text.
std::string RarityText(std::uint8_t rarity) {
    using namespace ConstValueCapo;
    switch (rarity) {
        case 0: return Localize(KeyConfigText::txt_common);
        case 1: return RARE_COLOR_RICHTEXT + Localize(KeyConfigText::lbl_rare) + ConstValue::END_RICHTEXT;
        case 2: return EPIC_COLOR_RICHTEXT + Localize(KeyConfigText::txt_epic) + ConstValue::END_RICHTEXT;
        case 3: return LEGENDARY_COLOR_RICHTEXT + Localize(KeyConfigText::txt_legendary) + ConstValue::END_RICHTEXT;
        default: return "";
    }
}

// The map is built on the first call and kept. An item missing from it has no description, and the
// detail board falls back to the name in the config, so a new item needs a row here to be
// localized.
std::optional<KeyConfigText> NameKey(int itemId) {
    using K = KeyConfigText;
    static const std::map<int, KeyConfigText> NAMES{
        {II_Diamond, K::txt_item_name_300},       {II_Key_Golden, K::txt_item_name_602},
        {II_Key_Mystery, K::txt_item_name_603},   {II_Shard_Legendary_Capo, K::txt_item_name_701},
        {II_Cash_1Hour, K::txt_item_name_801},    {II_Cigar_1Hour, K::txt_item_name_802},
        {II_Cash_2Hour, K::txt_item_name_803},    {II_Cigar_2Hour, K::txt_item_name_804},
        {II_Cash_4Hour, K::txt_item_name_805},    {II_Cigar_4Hour, K::txt_item_name_806},
        {II_Cash_6Hour, K::txt_item_name_807},    {II_Cigar_6Hour, K::txt_item_name_808},
        {II_Cash_12Hour, K::txt_item_name_809},   {II_Cigar_12Hour, K::txt_item_name_810},
        {II_Cash_24Hour, K::txt_item_name_811},   {II_Cigar_24Hour, K::txt_item_name_812},
        {II_Cash_30Minute, K::txt_item_name_813}, {II_Cigar_30Minute, K::txt_item_name_814},
        {II_BlitzCoin, K::txt_item_name_900},
    };
    const auto found = NAMES.find(itemId);
    return found == NAMES.end() ? std::nullopt : std::optional(found->second);
}

std::string Description(int itemId) {
    using namespace ConstValue;
    const std::optional<KeyConfigText> name = NameKey(itemId);
    if (!name) return "";
    switch (itemId) {
        case II_Diamond: return Localize(KeyConfigText::txt_diamonds_can_be_used_to_open);
        case II_Key_Golden: return Localize(KeyConfigText::txt_use_to_open_golden);
        case II_Key_Mystery: return Localize(KeyConfigText::txt_use_to_open_mystery);
        case II_BlitzCoin: return Localize(KeyConfigText::txt_use_to_buy_goods);
        case II_Shard_Legendary_Capo:
            return Optimizer::JoinString(KeyConfigText::lbl_jp_collect_shards_to_obtain_random, GREEN_COLOR_RICHTEXT,
                                         ItemUse::SHARDS_PER_CAPO, END_RICHTEXT,
                                         ConstValueCapo::LEGENDARY_COLOR_RICHTEXT, END_RICHTEXT);
        default: break;
    }
    // The amount is for a single unit, whatever number is picked on the board.
    const double amount = ItemUse::AmountPerUnit(itemId);
    if (ItemUse::IsCashBoost(itemId)) {
        // When a unit is worth nothing at present, the text names the item instead of promising an
        // amount of 0.
        if (amount != 0) {
            return Optimizer::JoinString(KeyConfigText::lbl_jp_get_cash_immediately, GREEN_COLOR_RICHTEXT,
                                         NumberFormat::Default(amount), END_RICHTEXT);
        }
        return Optimizer::JoinString(KeyConfigText::lbl_jp_get_income_immediately, GREEN_COLOR_RICHTEXT,
                                     Localize(*name), END_RICHTEXT);
    }
    if (ItemUse::IsCigarBoost(itemId)) {
        return Optimizer::JoinString(KeyConfigText::lbl_jp_get_energy_immediately, ORANGE_COLOR_RICHTEXT,
                                     NumberFormat::Default(amount), END_RICHTEXT);
    }
    return "";
}

}  // namespace

// --- The stash

void StashUI::OnCreate() {
    for (const auto state : {TopPanelState::All, TopPanelState::Resource, TopPanelState::Capo}) {
        WhileAlive(GetNode().Find<Toggle>(std::string(TAB_NAMES[int(state)]) + "Toggle").OnChanged,
                   [this, state](bool on) {
                       // A tab change can report one toggle going off and another going on; only
                       // the one going on is followed.
                       if (on) SwitchTo(state);
                   });
    }
    WhileAlive(OfficeUI::OnShowStash, [this] { Show(); });
    WhileAlive(OfficeUI::OnReloadStash, [this] { Reload(); });
}

void StashUI::OnShow() {
    WhileShown(GameHandler::OnUpdateKey, [this] { Reload(); });
    // Opens on the All tab while none has been chosen; later showings keep the player's tab.
    if (m_TopPanelState == TopPanelState::None) SwitchTo(TopPanelState::All);
}

void StashUI::SwitchTo(TopPanelState state) {
    if (m_TopPanelState == state) return;
    // Stored before the toggle is set: if SetOn reports back through OnChanged, the nested call
    // finds the state already equal and returns.
    m_TopPanelState = state;
    GetNode().Find<Toggle>(std::string(TAB_NAMES[int(state)]) + "Toggle").SetOn(true);
    for (const auto tab : {TopPanelState::All, TopPanelState::Resource, TopPanelState::Capo})
        GetNode().Find(std::string(TAB_NAMES[int(tab)]) + "SV").SetActive(tab == state);
    Fill(state);
}

void StashUI::Reload() {
    // With no tab chosen there is no grid to fill; OnShow will pick one.
    if (m_TopPanelState != TopPanelState::None) Fill(m_TopPanelState);
}

void StashUI::Fill(TopPanelState state) {
    Node& grid = GetNode().Find(std::string(TAB_NAMES[int(state)]) + "SV/Content");
    // The grid is rebuilt from nothing, so the old cells and empty slots must go first or they
    // would be listed twice.
    grid.DestroyChildren();
    int owned = 0;
    for (const auto& [itemId, entry] : SavedGame().Stashs) {
        // An entry may stay in the save with a count of 0; it takes no cell and is not counted as
        // owned.
        if (entry.Value <= 0) continue;
        if (state == TopPanelState::Resource && entry.StashId != 1) continue;
        if (state == TopPanelState::Capo && entry.StashId != 2) continue;
        Instantiate<StashItemUI>("Prefabs/Safes/StashCell", grid).SetInfo(itemId, entry.ItemRarity, entry.Value);
        ++owned;
    }
    // Empty slots fill up the rest of the sheet, after the owned cells.
    for (int slot = owned; slot < SlotCount(owned); ++slot) Instantiate("Prefabs/Safes/StashSlot", grid);
}

int StashUI::SlotCount(int owned) {
    // Rounds up to whole rows, with a minimum sheet. If COLUMNS were 5 and SHEET_ROWS 4, 7 items
    // would need 2 rows but get 20 slots, 13 of them empty; 21 items would need 5 rows and get 25.
    const int rows = (std::max(owned, 0) + COLUMNS - 1) / COLUMNS;
    return std::max(rows, SHEET_ROWS) * COLUMNS;
}

// --- A cell

void StashItemUI::OnCreate() {
    Bind("", [this] {
        PlayClick();
        OfficeUI::instance().ShowItemDetailPanel(ItemId, ItemNum, true);
    });
}

void StashItemUI::SetInfo(int itemId, std::uint8_t itemRarity, int num) {
    ItemId = itemId;
    ItemNum = num;
    Node& cell = GetNode();
    cell.Find<Image>("TileFrame").SetSprite("frame_item_" + std::to_string(itemRarity));
    if (const tagItemConfig* item = Config::instance().FindItem(itemId))
        cell.Find<Image>("Icon").SetSprite(item->ItemIcon);
    cell.Find<Text>("AmountText").SetText(NumberFormat::FormatPlusChar(num, ","));
    // Marks only the legendary shards, once there are enough for at least one capo.
    cell.Find("NotifyImage").SetActive(itemId == II_Shard_Legendary_Capo && num >= ItemUse::SHARDS_PER_CAPO);
}

// --- The detail

void ItemDetailPanelUI::OnCreate() {
    Bind("SelectAmount/AddButton", [this] { AddAmount(); });
    Bind("SelectAmount/MinusButton", [this] { MinusAmount(); });
    Bind("UseButton", [this] { Use(); });
    WhileAlive(OfficeUI::OnShowItemDetail,
               [this](int itemId, double amount, bool bUse) { Open(itemId, amount, bUse); });
}

// An item can be shown without being held. It then has rarity 0, the config's name and a limit of
// 0, while the number shown is still the one passed in.
void ItemDetailPanelUI::Open(int itemId, double itemNum, bool bUse) {
    ItemId = itemId;
    Show();
    Node& board = GetNode();
    const ItemInStashModel* entry = SavedGame().Stashs.Find(itemId);
    const tagItemConfig* item = Config::instance().FindItem(itemId);
    const std::uint8_t rarity = entry ? entry->ItemRarity : 0;
    Text& name = board.Find<Text>("ItemName");
    if (const auto key = NameKey(itemId); entry && key) {
        name.SetBuilder([key] { return Localize(*key); });
    } else {
        name.SetText(item ? item->ItemName : "");
    }
    board.Find<Image>("ItemFrameImage").SetSprite("frame_item_" + std::to_string(rarity));
    if (item) board.Find<Image>("ItemImage").SetSprite(item->ItemIcon);
    board.Find<Text>("ItemRarity").SetBuilder([rarity] { return RarityText(rarity); });
    board.Find<Text>("ItemNum").SetText(NumberFormat::Plain(itemNum));
    board.Find<Text>("ItemDes").SetBuilder([itemId] { return Description(itemId); });

    maxAmount = entry ? ItemUse::MaxAmount(itemId) : 0;
    // Starts at 1 if at least one can be used. A limit of 0 gives 0, which greys the button and
    // makes Use return early.
    curAmount = maxAmount != 0 ? 1 : 0;
    board.Find("UseButton").SetGrey(maxAmount == 0);
    board.Find<Button>("UseButton").SetInteractable(maxAmount != 0);
    ShowAmount();
    // Both must hold: the caller offers the use and the item is of a usable kind. Otherwise the
    // picker and button go and the frame shrinks from 940 to 680, keeping its width.
    const bool usable = bUse && ItemUse::IsUsable(itemId);
    board.Find("SelectAmount").SetActive(usable);
    board.Find("UseButton").SetActive(usable);
    board.Find("Frame").SetSize({board.Find("Frame").Size().x, usable ? 940.f : 680.f});
}

void ItemDetailPanelUI::ShowAmount() {
    GetNode().Find<Text>("SelectAmount/AmountText").SetText(Optimizer::JoinString(curAmount, "/", maxAmount));
}

void ItemDetailPanelUI::AddAmount() {
    PlayClick();
    if (curAmount < maxAmount) ++curAmount;
    ShowAmount();
}

void ItemDetailPanelUI::MinusAmount() {
    PlayClick();
    // Stops at 1, so a usable item never drops to "0/5"; where the limit is 0 the amount stays 0.
    if (curAmount > 1) --curAmount;
    ShowAmount();
}

void ItemDetailPanelUI::Use() {
    PlayClick();
    if (curAmount <= 0 || curAmount > maxAmount) return;
    // Copied first, so that the steps after Hide do not depend on the board's fields.
    const int itemId = ItemId, count = curAmount;
    Hide();
    ItemUse::Use(itemId, count);
    if (itemId == II_Shard_Legendary_Capo) {
        // Asks for the limit again after the use, so the notice reflects the shards left: it stays
        // on only if another capo can still be made.
        OfficeUI::instance().NotifyStash(ItemUse::MaxAmount(II_Shard_Legendary_Capo) > 0);
    }
    // Comes last, so the grid is refilled with the counts left after the use.
    OfficeUI::instance().ReloadStashPanel();
}

}  // namespace ostrel
