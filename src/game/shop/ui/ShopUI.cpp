/*
 * Runs the shop page and the panel that confirms a cash offer. A tab's toggle, a safe notice or
 * ShowSafe leads to SwitchTo, which shows one view and, outside the Safe tab, empties its list;
 * the Cash and Diamond lists are then refilled from their controllers. A cash row passes its id to
 * the detail panel, which looks the offer up again and sends the purchase to ShopCashController,
 * while a diamond row buys straight from IAPManager. The page's only state is the current tab, and
 * SwitchTo relies on it to ignore repeated requests.
 */
#include "game/shop/ui/ShopUI.h"

#include <array>
#include <string>

#include "engine/scene/Prefab.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/config/Enums.h"
#include "game/core/framework/AudioManager.h"
#include "game/core/framework/LocalizeManager.h"
#include "game/core/framework/NumberFormat.h"
#include "game/core/framework/Optimizer.h"
#include "game/core/hub/GameHandler.h"
#include "game/safes/SafeController.h"
#include "game/shop/AnalysticManager.h"
#include "game/shop/IAPManager.h"
#include "game/shop/RewardedVideoManager.h"
#include "game/shop/ShopCashController.h"
#include "game/shop/ShopDiamondPackController.h"

namespace ostrel {

OSTREL_COMPONENT(ShopUI);
OSTREL_COMPONENT(CashItemUI);
OSTREL_COMPONENT(DiamondPackItemUI);
OSTREL_COMPONENT(CashItemDetailPanelUI);

namespace {

using State = ShopUI::TopPanelState;

// Each tab's toggle is its name and "Toggle", its view its name and "SV".
constexpr std::array<const char*, 5> TAB_NAMES{"", "Safe", "Package", "Cash", "Diamond"};
// None is left out, so the loops over the tabs don't build a node name from the empty first entry
// of TAB_NAMES.
constexpr std::array<State, 4> TABS{State::Safe, State::Package, State::Cash, State::Diamond};

// The enum value is the index into TAB_NAMES, so both must keep the same order: State::Cash is 3,
// which gives "CashToggle" here and "CashSV" below.
std::string ToggleName(State state) { return std::string(TAB_NAMES[int(state)]) + "Toggle"; }
std::string ViewName(State state) { return std::string(TAB_NAMES[int(state)]) + "SV"; }

// The pointer leads into the controller's own list, so use it at once and don't keep it across a
// change of that list. An unknown id gives null.
const tagCashItem* FindCashItem(std::uint8_t id) {
    for (const tagCashItem& item : ShopCashController::instance().cashItems) {
        if (item.Id == id) return &item;
    }
    return nullptr;
}

// The sprite has to be set before the native size, because the size is taken from the sprite in
// place.
void SetIcon(Node& node, const std::string& sprite) {
    Image& icon = node.Get<Image>();
    icon.SetSprite(sprite);
    icon.SetNativeSize();
}

// What the offer is worth, as minutes or hours of income.
std::string WorthNote(int minutes) {
    // Whole hours, rounded down: 45 minutes stay minutes, 90 give 1 and the singular text, and 150
    // give 2 and the plural one.
    const int hours = minutes / 60;
    if (minutes < 60) return Optimizer::JoinString(KeyConfigText::lbl_jp_accquire_minutes_worth, minutes);
    if (minutes < 120) return Optimizer::JoinString(KeyConfigText::lbl_jp_accquire_hour_worth, hours);
    return Optimizer::JoinString(KeyConfigText::lbl_jp_accquire_hours_worth, hours);
}

}  // namespace

// --- The page

void ShopUI::OnCreate() {
    for (const State state : TABS) {
        WhileAlive(GetNode().Find<Toggle>(ToggleName(state)).OnChanged, [this, state](bool on) {
            // Switching tabs also turns a toggle off; only the one that goes on may choose the
            // view.
            if (on) SwitchTo(state);
        });
    }
    // A tutorial that points at a safe needs the safes in view, whichever tab the shop was left on.
    WhileAlive(SafeController::OnHandleNotifyUpdateSafe, [this](bool guided) {
        // Updates without guidance leave the player on the current tab.
        if (guided) ShowSafe();
    });
    // The tab that the scene has switched on is the one shown first.
    for (const State state : TABS) {
        if (GetNode().Find<Toggle>(ToggleName(state)).IsOn()) return SwitchTo(state);
    }
    // Reached only when no toggle is on in the scene.
    SwitchTo(State::Safe);
}

void ShopUI::ShowSafe() {
    if (m_TopPanelState == State::Safe) return;
    m_TopPanelState = State::None;
    SwitchTo(State::Safe);
}

void ShopUI::SwitchTo(State state) {
    if (m_TopPanelState == state) return;
    // The state is stored before the toggle is set. Should SetOn raise OnChanged, the nested call
    // finds the tab already current and returns, so the list isn't built twice.
    m_TopPanelState = state;
    Node& page = GetNode();
    page.Find<Toggle>(ToggleName(state)).SetOn(true);
    for (const State tab : TABS) page.Find(ViewName(tab)).SetActive(tab == state);
    // The safe view's content is not built here, so it must not be cleared like the lists below.
    if (state == State::Safe) return;

    Node& list = page.Find(ViewName(state) + "/Content");
    // Old rows go first, or each visit to the tab would append another full set. Package gets no
    // further than this and stays empty.
    list.DestroyChildren();
    if (state == State::Cash) {
        for (const tagCashItem& item : ShopCashController::instance().cashItems) {
            CashItemUI& row = Instantiate<CashItemUI>("Prefabs/Shop/CashRow", list);
            row.GetNode().SetName("Cash" + std::to_string(item.Id));
            row.SetInfo(item);
        }
    } else if (state == State::Diamond) {
        for (const tagDiamondPackItem& item : ShopDiamondPackController::instance().DiamondPackItems) {
            DiamondPackItemUI& row = Instantiate<DiamondPackItemUI>("Prefabs/Shop/DiamondRow", list);
            row.GetNode().SetName("Pack" + std::to_string(item.Id));
            row.SetInfo(item);
        }
    }
}

void ShopUI::ShowCashItemDetail(std::uint8_t cashItemId) { CashItemDetailPanelUI::instance().Show(cashItemId); }

// --- A cash row

void CashItemUI::OnCreate() {
    // The row hands over only its id. It is read at the tap, so the handler can be bound before
    // SetInfo has filled it in.
    Bind("", [this] {
        PlayClick();
        ShopUI::instance().ShowCashItemDetail(Id);
    });
}

void CashItemUI::SetInfo(const tagCashItem& item) {
    Id = item.Id;
    Node& row = GetNode();
    SetIcon(row.Find("Icon"), item.ItemIcon);
    // The builder holds the key and not the finished text, so the name is localized anew whenever
    // the builder runs.
    row.Find<Text>("NameText").SetBuilder([key = item.ItemName] { return Localize(key); });
    // A diamond price of zero marks the offer that is paid by a video; the detail panel applies
    // the same test.
    const bool paid = item.PriceDiamond > 0;
    row.Find("Price").SetActive(paid);
    row.Find("FreeMark").SetActive(!paid);
    if (paid) row.Find<Text>("Price/PriceText").SetText(NumberFormat::FormatPlusChar(item.PriceDiamond, ","));
}

// --- A diamond row

void DiamondPackItemUI::OnCreate() {
    Bind("BuyButton", [this] { BuyClick(); });
}

void DiamondPackItemUI::SetInfo(const tagDiamondPackItem& item) {
    Id = item.Id;
    Node& row = GetNode();
    SetIcon(row.Find("Icon"), item.ItemIcon);
    row.Find<Text>("NameText").SetBuilder([key = item.ItemName] { return Localize(key); });
    row.Find<Text>("AmountText").SetText("+" + NumberFormat::FormatPlusChar(item.ItemNum, ","));
    const IAPManager& store = IAPManager::instance();
    row.Find<Text>("BuyButton/PriceText")
        .SetText(store.GetPriceOr(store.skuDiamonds[Id], static_cast<float>(item.Price) - 0.01f));
}

// The diamonds come by the store's grant, which flies them to the top bar; the row stays as it is.
void DiamondPackItemUI::BuyClick() {
    PlayClick();
    IAPManager::instance().BuyDiamond(Id, [](PurchaseCallback) {});
}

// --- The cash detail

void CashItemDetailPanelUI::Show(std::uint8_t cashItemId) {
    Board::Show();
    const tagCashItem* item = FindCashItem(cashItemId);
    if (!item) return;
    Node& board = GetNode();
    SetIcon(board.Find("Icon"), item->ItemIcon);
    SetTitle(Localize(item->ItemName));
    board.Find<Text>("NoteText").SetBuilder([minutes = item->ItemNum] { return WorthNote(minutes); });
    // Worked out once, then used for both the label and the button's handler, so the player
    // receives the amount shown.
    const double addCash = ShopCashController::CashFor(item->ItemNum);
    board.Find<Text>("CashText").SetText("+" + NumberFormat::Default(addCash));

    const bool paid = item->PriceDiamond > 0;
    board.Find("BuyButton").SetActive(paid);
    board.Find("FreeButton").SetActive(!paid);
    // The handlers outlive this call, so they capture plain copies and not the item pointer.
    const std::uint8_t id = item->Id;
    const int price = item->PriceDiamond;
    if (paid) {
        board.Find<Text>("BuyButton/Price/PriceText").SetText(NumberFormat::FormatPlusChar(price, ","));
        Bind("BuyButton", [this, id, price, addCash] { BuyClick(id, price, addCash); });
    } else {
        Bind("FreeButton", [this, id, price, addCash] { FreeClick(id, price, addCash); });
    }
}

void CashItemDetailPanelUI::BuyClick(std::uint8_t id, int priceDiamond, double addCash) {
    PlayClick();
    // A refusal leaves the panel open and the offer unspent.
    if (!GameHandler::instance().CanBuyDiamond(priceDiamond)) return;
    ShopCashController::instance().Buy(id, priceDiamond, addCash);
    Hide();
}

namespace {

// The arguments are taken by value because the coroutine outlives the click that made it. It holds
// no pointer to the panel either.
Routine PayFreeCash(std::uint8_t id, double addCash) {
    co_await Yielders::Get(0.1f);
    ShopCashController::instance().Buy(id, 0, addCash);
    GameHandler::instance().HandleDailyTaskEvent(DTET_WatchVideos, 0, 1);
    // The panel may be gone after the wait, so its instance is asked for only if it exists. The
    // cash has been paid by then in either case.
    if (CashItemDetailPanelUI::Exists()) CashItemDetailPanelUI::instance().Hide();
    AnalysticManager::instance().WatchVideo("FreeCash");
}

}  // namespace

// The price goes unused: PayFreeCash buys at zero. Without an available video, nothing is paid and
// the panel stays open.
void CashItemDetailPanelUI::FreeClick(std::uint8_t id, int, double addCash) {
    PlayClick();
    if (!RewardedVideoManager::instance().IsRewardVideoAvailable()) return;
    RewardedVideoManager::instance().ShowVideoAds(PayFreeCash(id, addCash));
}

}  // namespace ostrel
