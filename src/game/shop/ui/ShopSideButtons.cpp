/*
 * Puts the shop's five features on side buttons and opens the board of the one tapped. The base
 * class binds the tap and the common events, then asks the button's Wanted() whether to show it.
 * Subclasses add the events of their own controller, which call Refresh() or redraw the button.
 * Countdowns are read from the controllers in Update() and written through ShowSeconds().
 */
#include <algorithm>
#include <utility>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/city/MapHandler.h"
#include "game/core/config/Config.h"
#include "game/core/framework/AudioManager.h"
#include "game/core/framework/NumberFormat.h"
#include "game/core/framework/TimeFormat.h"
#include "game/core/hub/GameHandler.h"
#include "game/core/state/PersistData.h"
#include "game/shop/CleanTheStreetPackController.h"
#include "game/shop/FreeGiftController.h"
#include "game/shop/LuckySpinController.h"
#include "game/shop/PiggyBankController.h"
#include "game/shop/WeekendPackController.h"
#include "game/shop/ui/FreeGiftPanelUI.h"
#include "game/shop/ui/LuckySpinPanel.h"
#include "game/shop/ui/PackBoards.h"
#include "game/shop/ui/PiggyBankUI.h"

namespace ostrel {

namespace {

const tagSystemConfig& Ranks() { return Config::instance().m_SystemConfig; }
std::uint8_t Rank() { return SavedGame().RankId; }

}  // namespace

// What the shop's side buttons share: each shows itself while its feature is on offer, from its rank, and hears the
// events that show it again while it is hidden. A tap plays the click and opens the feature's board.
class ShopSideButton : public Component {
protected:
    // Subclasses override this and have to call it, or the button gets no tap, no rank or load
    // events and no first check.
    void OnCreate() override {
        GetNode().Get<Button>().OnClick(this, [this] {
            PlayClick();
            Open();
        });
        WhileAlive(GameHandler::OnUpdateRank, [this] { Refresh(); });
        // The rank comes from the save, so a check made before loading has to be repeated once the
        // data is there.
        WhileAlive(PersistData::OnLoadDataComplete, [this] { Refresh(); });
        Refresh();
    }
    // Works in both directions: it hides a button whose offer has ended and brings it back when
    // Wanted() holds again.
    void Refresh() { GetNode().SetActive(Wanted()); }
    // The countdown under the button, when the feature has one.
    void ShowSeconds(double seconds) {
        // Drops fractions and holds negative time at 0: 59.9 gives 59, and -2 gives 0.
        const int whole = std::max(0, static_cast<int>(seconds));
        // Called every frame by the countdown buttons, so the text is formatted only when the
        // whole second differs from the one shown.
        if (std::exchange(shownSeconds_, whole) != whole) timer_->SetText(TimeFormat::FormatWithSpace(whole));
    }
    // Decides visibility from the current state alone, since Refresh() may call it after any
    // event, in any order.
    virtual bool Wanted() const = 0;
    virtual void Open() = 0;

    Child<Node> timerPlate_{this, "Timer"}, badge_{this, "Badge"};
    Child<Text> timer_{this, "TimerText"};
    // Starts at a value that ShowSeconds() cannot produce, so its first call writes the text.
    int shownSeconds_ = -1;
};

// The saved diamonds, or "Full".
class ButtonPiggyBankUI : public ShopSideButton {
    void OnCreate() override {
        timerPlate_->SetActive(true);
        // The event carries the amount and the maximum, so the text needs no lookup. A bank at or
        // above its maximum reads "Full".
        WhileAlive(PiggyBankController::OnHandleUpdateDiamond, [this](int cur, int, int max) {
            timer_->SetText(cur < max ? NumberFormat::FormatPlusChar(cur, ",") : "Full");
        });
        ShopSideButton::OnCreate();
    }
    bool Wanted() const override { return Rank() >= Ranks().RankActivePiggyBank; }
    void Open() override { PiggyBankUI::instance().Show(); }
};

// The time that the gift on offer stays.
class ButtonFreeGiftUI : public ShopSideButton {
    void OnCreate() override {
        timerPlate_->SetActive(true);
        // Both events lead to the same check, as Wanted() reads the gift's state from the
        // controller itself.
        WhileAlive(FreeGiftController::OnNotifyRefreshFreeGift, [this] { Refresh(); });
        WhileAlive(FreeGiftController::OnNotifyActiveFreeGift, [this](bool) { Refresh(); });
        ShopSideButton::OnCreate();
    }
    void Update() override { ShowSeconds(FreeGiftController::instance().fTimerActiveFreeGift); }
    bool Wanted() const override {
        const FreeGiftController& gift = FreeGiftController::instance();
        // Three conditions must hold together: a gift is on offer, the rank is reached and claims
        // remain. With 0 claims left the button hides even while a gift is active.
        return gift.bActive && Rank() >= Ranks().RankActiveFreeGift && gift.numberGiftClaimRemain > 0;
    }
    void Open() override { FreeGiftPanelUI::instance().Show(); }
};

// A badge while a spin is free, else the wait.
class ButtonLuckySpinUI : public ShopSideButton {
    void OnCreate() override {
        // Only the look changes with this event; the button stays visible during the wait, because
        // Wanted() depends on the rank alone.
        WhileAlive(LuckySpinController::OnNotifyFreeSpin, [this](bool) { Draw(); });
        ShopSideButton::OnCreate();
        // Gives the badge and the timer their first state, without waiting for an event.
        Draw();
    }
    void Draw() {
        const bool free = LuckySpinController::instance().bFreeSpin;
        badge_->SetActive(free);
        timerPlate_->SetActive(!free);
    }
    void Update() override { ShowSeconds(LuckySpinController::instance().fTimerWaitFreeSpin); }
    bool Wanted() const override { return Rank() >= Ranks().RankActiveLuckySpin; }
    void Open() override {
        // Switches the map off before the wheel shows. LuckySpinPanel::OnHide() switches it on
        // again, so the two calls have to stay paired.
        MapHandler::instance().SetActive(false, false);
        LuckySpinPanel::instance().Show();
    }
};

class ButtonCleanTheStreetPackUI : public ShopSideButton {
    void OnCreate() override {
        // Selling the last pack hides the button, and a refilled count shows it again.
        WhileAlive(CleanTheStreetPackController::OnNotifyChangeNumberPack, [this](int) { Refresh(); });
        ShopSideButton::OnCreate();
    }
    void Update() override {
        const CleanTheStreetPackController& pack = CleanTheStreetPackController::instance();
        // Without a daily limit there is no countdown to show.
        const bool limited = pack.numberPackRemain != CleanTheStreetPackController::MAX_PACK_CLEAN_THE_STREET_PER_DAY;
        // Hidden while the full daily count is left. With a maximum of 3, the countdown to the
        // refill shows at 2 or 1 left.
        timerPlate_->SetActive(limited);
        if (limited) ShowSeconds(pack.fTimerWaitRefresh);
    }
    bool Wanted() const override {
        return Rank() >= Ranks().RankActiveCleanTheStreetPack &&
               CleanTheStreetPackController::instance().numberPackRemain > 0;
    }
    void Open() override { CleanTheStreetPackUI::instance().Show(); }
};

// The time left of the day on which the pack is offered.
class ButtonWeekendPackUI : public ShopSideButton {
    void OnCreate() override {
        timerPlate_->SetActive(true);
        // The flag passed by the event is ignored; Wanted() reads validShow from the controller.
        WhileAlive(WeekendPackController::OnNotifyActivePack, [this](bool) { Refresh(); });
        ShopSideButton::OnCreate();
    }
    void Update() override { ShowSeconds(WeekendPackController::instance().fTimerWaitRefresh); }
    bool Wanted() const override {
        // Shares its rank with the clean-the-street pack, so changing that setting moves both
        // buttons.
        return Rank() >= Ranks().RankActiveCleanTheStreetPack && WeekendPackController::instance().validShow == 1;
    }
    void Open() override { WeekendPackUI::instance().Show(); }
};

OSTREL_COMPONENT(ButtonPiggyBankUI);
OSTREL_COMPONENT(ButtonFreeGiftUI);
OSTREL_COMPONENT(ButtonLuckySpinUI);
OSTREL_COMPONENT(ButtonCleanTheStreetPackUI);
OSTREL_COMPONENT(ButtonWeekendPackUI);

}  // namespace ostrel
