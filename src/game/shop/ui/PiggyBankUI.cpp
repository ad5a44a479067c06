/*
 * Shows the saved diamonds against the limits of the bank's level, and sells them through
 * IAPManager. OnShow() reads the save once and draws everything from it, so diamonds added while
 * the board is open appear at the next showing. The side button instead follows the controller's
 * event and writes the new amount as it comes.
 */
#include "game/shop/ui/PiggyBankUI.h"

#include <algorithm>

#include "engine/runtime/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/framework/AudioManager.h"
#include "game/core/framework/LocalizeManager.h"
#include "game/core/framework/NumberFormat.h"
#include "game/core/framework/Optimizer.h"
#include "game/core/state/PersistData.h"
#include "game/shop/IAPManager.h"
#include "game/shop/PiggyBankController.h"
#include "game/shop/ui/ShopSideButton.h"

namespace ostrel {

OSTREL_COMPONENT(PiggyBankUI);

void PiggyBankUI::OnShow() {
    Bind("BuyButton", [this] { Buy(); });
    Bind("RuleButton", [this] { ShowRule(); });
    Node& board = GetNode();
    board.Find("RulePanel").SetActive(false);
    const PiggyBankModel& bank = SavedGame().PiggyBankData;
    const int min = PiggyBankController::GetMinDiamond(bank.Level),
              max = PiggyBankController::GetMaxDiamond(bank.Level);
    board.Find<Text>("SavedText").SetText(NumberFormat::FormatPlusChar(bank.CurDiamond, ","));
    board.Find<Text>("LevelText").SetText("Lv. " + std::to_string(bank.Level));
    board.Find<Text>("MinText").SetText(NumberFormat::FormatPlusChar(min, ","));
    board.Find<Text>("MaxText").SetText(NumberFormat::FormatPlusChar(max, ","));
    // Buying opens exactly at the minimum: with a minimum of 500, 499 keeps the button off and 500
    // turns it on.
    board.Find<Button>("BuyButton").SetInteractable(bank.CurDiamond >= min);
    // A maximum of 0 gives an empty bar instead of a division by zero.
    const float fill = max > 0 ? static_cast<float>(bank.CurDiamond) / static_cast<float>(max) : 0;
    // Keeps a sliver visible in an almost empty bank: 5 of 1000 would fill 0.005 but is drawn as
    // 0.02, while 500 of 1000 fills half.
    board.Find<Image>("Bar/Fill").SetFillAmount(std::clamp(fill, 0.02f, 1.0f));
    // Levels 1 and 2 take the first two store ids, and any other level takes the third.
    const std::string& sku = IAPManager::instance().skuPiggyBanks[bank.Level == 1 ? 0 : bank.Level == 2 ? 1 : 2];
    board.Find<Text>("BuyButton/Label")
        .SetText(IAPManager::instance().GetPriceOr(sku, PiggyBankController::GetDefaultPrice(bank.Level)));
    // Empty is tested before full, so a bank with nothing in it never reads as full.
    const char* status = bank.CurDiamond == 0     ? "lbl_play_more_save_more"
                         : bank.CurDiamond == max ? "lbl_the_piggy_bank_is_full"
                                                  : "lbl_your_diamonds_stay_safe_till_you";
    // Copies only a pointer to a string literal, which stays valid however long the builder is
    // kept.
    board.Find<Text>("StatusText").SetBuilder([status] { return LocalizeManager::Instance().GetTextLocalize(status); });
}

void PiggyBankUI::Buy() {
    PlayClick();
    // The level is read from the save at the tap, not remembered from OnShow().
    IAPManager::instance().BuyPiggyBank(SavedGame().PiggyBankData.Level,
                                        [board = Handle<PiggyBankUI>(*this)](PurchaseCallback result) {
                                            // A board closed meanwhile has no back action left to take.
                                            if (result.success && board && board->IsShown()) board->Hide();
                                        });
}

void PiggyBankUI::ShowRule() {
    Node& rule = GetNode().Find("RulePanel");
    // A second tap on the rule button closes the panel again.
    if (rule.IsActiveSelf()) {
        rule.SetActive(false);
        return;
    }
    rule.SetActive(true);
    const int level = SavedGame().PiggyBankData.Level;
    rule.Find<Text>("RuleText").SetBuilder([level] {
        return Optimizer::Format(LocalizeManager::Instance().GetTextLocalize("lbl_jp_completing_any_mission"),
                                 {std::to_string(PiggyBankController::RandMinDiamond(level)), " - ",
                                  std::to_string(PiggyBankController::RandMaxDiamond(level))});
    });
}

// The saved diamonds, or "Full".
class ButtonPiggyBankUI : public ShopSideButton {
    void OnCreate() override {
        timerPlate_->SetActive(true);
        // The text under the button is the amount here, not a countdown, so ShowSeconds() is not
        // used. At or above the maximum it reads "Full".
        WhileAlive(PiggyBankController::OnHandleUpdateDiamond, [this](int cur, int, int max) {
            timer_->SetText(cur < max ? NumberFormat::FormatPlusChar(cur, ",") : "Full");
        });
        ShopSideButton::OnCreate();
    }
    bool Wanted() const override { return PlayerRank() >= FeatureRanks().RankActivePiggyBank; }
};

OSTREL_COMPONENT(ButtonPiggyBankUI);

}  // namespace ostrel
