/*
 * Draws one board for three kinds of safe and turns a tap on it into a purchase. Open keeps the
 * safe's type and shows the board; Redraw then sets the texts, icons and buttons from the saved
 * safe, and runs again when the diamonds or the free safe change. Update keeps only the free
 * safe's countdown moving between redraws. A paying tap has SafeController take the price first
 * and then hands over to OpenSafeUI, while a video tap buys nothing and just ends the wait.
 */
#include "game/safes/ui/ConfirmBuySafePanelUI.h"

#include <cmath>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/config/ConstValue.h"
#include "game/core/framework/AudioManager.h"
#include "game/core/framework/LocalizeManager.h"
#include "game/core/framework/NumberFormat.h"
#include "game/core/framework/Optimizer.h"
#include "game/core/framework/TimeFormat.h"
#include "game/core/framework/Util.h"
#include "game/core/hub/GameHandler.h"
#include "game/core/state/PersistData.h"
#include "game/safes/FreeSafeController.h"
#include "game/safes/SafeController.h"
#include "game/safes/ui/OpenSafeUI.h"
#include "game/shop/AnalysticManager.h"
#include "game/shop/RewardedVideoManager.h"

namespace ostrel {

OSTREL_COMPONENT(ConfirmBuySafePanelUI);

namespace {

using namespace ConstValue;

const SafeModel& Safe(std::uint8_t safeType) { return SavedGame().Safes.at(safeType); }
int Keys(std::uint8_t safeType) { return GameHandler::instance().GetItemCount(Safe(safeType).ItemId); }

// Gives only the opening tag, so the text that uses it must add END_RICHTEXT after the coloured
// words.
const char* RarityTag(int rarity) {
    switch (rarity) {
        case RARE: return ConstValueCapo::RARE_COLOR_RICHTEXT;
        case EPIC: return ConstValueCapo::EPIC_COLOR_RICHTEXT;
        default: return ConstValueCapo::LEGENDARY_COLOR_RICHTEXT;
    }
}

// After a video has been watched to its end.
Routine SkipWaitByVideo() {
    // Uses no member of the board, so it does not depend on the board still being shown.
    co_await Yielders::Get(0.1f);
    FreeSafeController::instance().SkipWaitingFreeSafe();
    GameHandler::instance().HandleDailyTaskEvent(DTET_WatchVideos, 0, 1);
    AnalysticManager::instance().WatchVideo("FreeSafe");
}

}  // namespace

void ConfirmBuySafePanelUI::OnCreate() {
    Bind("DetailSafeButton", [this] { ShowDropRate(); });
    Bind("BuyFreeButton", [this] { BuyFreeClick(); });
    Bind("BuyWithAdsButton", [this] { BuyWithAdsClick(); });
    Bind("Buyx1Button", [this] { Buyx1SafeClick(); });
    Bind("Buyx1WithKeyButton", [this] { Buyx1SafeWithKeyClick(); });
}

void ConfirmBuySafePanelUI::Open(std::uint8_t safeType) {
    // Set before Show, as OnShow draws from it.
    m_SafeType = safeType;
    Show();
}

void ConfirmBuySafePanelUI::OnShow() {
    WhileShown(FreeSafeController::OnNotifyFreeSafe, [this](bool) { Redraw(); });
    WhileShown(GameHandler::OnUpdateDiamond, [this] { Redraw(); });
    // The rates may have been left open at the last showing. Redraw does not touch this switch, so
    // an open list stays open through a redraw.
    GetNode().Find("DropRateBoardGO").SetActive(false);
    Redraw();
}

void ConfirmBuySafePanelUI::Redraw() {
    Node& board = GetNode();
    const SafeModel& safe = Safe(m_SafeType);
    // Neither flag set means the golden safe. Nodes are switched off as well as on below, since
    // the board may have shown another type before.
    const bool free = m_SafeType == SAFE_FREE, mystery = m_SafeType == SAFE_MYSTERY;
    const KeyConfigText title = free      ? KeyConfigText::lbl_free_safe
                                : mystery ? KeyConfigText::lbl_mystery_safe
                                          : KeyConfigText::lbl_golden_safe;
    board.Find<Text>("TitleText").SetBuilder([title] { return Localize(title); });
    board.Find<Image>("SafeIconCBSImage")
        .SetSprite(free      ? "free_safe_item"
                   : mystery ? "mystery_safe_item"
                             : "golden_safe_item");
    board.Find("BackgroundCapoCBSImage/0").SetActive(!mystery);
    board.Find("BackgroundCapoCBSImage/1").SetActive(mystery);
    board.Find("GroupEpicGO").SetActive(!mystery);
    board.Find("GroupLegendaryGO").SetActive(mystery);

    board.Find<Text>("DescriptionCBSText1").SetBuilder([mystery] {
        using namespace ConstValueCapo;
        if (mystery) {
            return Optimizer::JoinString(KeyConfigText::lbl_jp_chance_of_obtaning_epic_legendary, EPIC_COLOR_RICHTEXT,
                                         END_RICHTEXT, LEGENDARY_COLOR_RICHTEXT, END_RICHTEXT);
        }
        return Optimizer::JoinString(KeyConfigText::lbl_jp_chance_of_obtaining_rare_epic_legendary, RARE_COLOR_RICHTEXT,
                                     END_RICHTEXT, EPIC_COLOR_RICHTEXT, END_RICHTEXT, LEGENDARY_COLOR_RICHTEXT,
                                     END_RICHTEXT);
    });

    // The openings left to the guaranteed one, 1 to the period.
    Text& guarantee = board.Find<Text>("DescriptionCBSText2");
    const int period = safe.NumberOpenGuaranteedCapo;
    const int rarity = safe.NumberOpenGuaranteedCapoRarity;
    // SafeController ignores the same periods, 0 and 255. The zero test also guards the remainder
    // below.
    const bool guaranteed = !free && period != 0 && period != 255 && rarity >= RARE && rarity <= LEGENDARY;
    guarantee.GetNode().SetActive(guaranteed);
    if (guaranteed) {
        // With a period of 10, 0 opened leaves 10, 9 opened leaves 1 and 10 opened starts again at
        // 10. A 1 means that the next opening is the guaranteed one, since it is counted before
        // the draw.
        const int left = period - safe.NumberOpened % period;
        const KeyConfigText key = rarity == RARE   ? KeyConfigText::lbl_jp_open_more_time_guaranteed_rare
                                  : rarity == EPIC ? KeyConfigText::lbl_jp_open_more_time_guaranteed_epic
                                                   : KeyConfigText::lbl_jp_open_more_time_guaranteed_legendary;
        guarantee.SetBuilder([key, left, rarity] {
            return Optimizer::JoinString(key, GREEN_COLOR_RICHTEXT, left, END_RICHTEXT, RarityTag(rarity),
                                         END_RICHTEXT);
        });
    }

    // Drop rates: one row for each rarity that the safe can give.
    Node& rates = board.Find("DropRateBoardGO");
    int shown = 0;
    for (int index = 0; index < 3; ++index) {
        // A rate missing from the list counts as 0, as in the roll itself, and its row is hidden.
        const int rate = index < static_cast<int>(safe.DropRate.size()) ? safe.DropRate[index] : 0;
        Node& row = rates.Find(std::to_string(index + 1));
        row.SetActive(rate != 0);
        if (rate == 0) continue;
        row.Find<Text>("RateText").SetText(std::to_string(rate) + "%");
        // Only rows in use advance the count, so they close up without gaps: y is -30, -75 and
        // -120.
        row.SetY(-50 - 45.f * static_cast<float>(shown++) + 20);
    }
    rates.SetSize({300, static_cast<float>(shown * 50 + 90)});

    const int keys = free ? 0 : Keys(m_SafeType);
    board.Find("NumberKeyGO").SetActive(!free);
    if (!free) {
        board.Find<Image>("NumberKeyGO/KeyImage").SetSprite(mystery ? "icon_key_mystery" : "icon_key_golden");
        board.Find<Text>("NumberKeyGO/NumberKeyText").SetText(std::to_string(keys));
    }
    // One key is enough to replace the diamond button with the key button; the free safe shows
    // neither.
    board.Find("Buyx1Button").SetActive(!free && keys <= 0);
    board.Find<Text>("Buyx1Button/Price/PriceText").SetText(NumberFormat::FormatPlusChar(safe.DiamondCost, ","));
    board.Find("Buyx1WithKeyButton").SetActive(!free && keys > 0);
    board.Find<Image>("Buyx1WithKeyButton/Price/Icon").SetSprite(mystery ? "icon_key_mystery" : "icon_key_golden");
    board.Find<Text>("Buyx1WithKeyButton/Price/PriceText").SetText("1");
    if (free) {
        ShowFreeButtons();
    } else {
        for (const char* hidden : {"BuyFreeButton", "BuyWithAdsButton", "TimerWaitFreeSafeGO"})
            board.Find(hidden).SetActive(false);
    }
}

void ConfirmBuySafePanelUI::ShowFreeButtons() {
    const FreeSafeController& free = FreeSafeController::instance();
    Node& board = GetNode();
    // Three states: ready shows the free button; waiting with videos left shows the video button
    // and the countdown; waiting with none left shows none of the three.
    const bool waiting = !free.bFreeSafe, video = waiting && free.numberAdsRemain > 0;
    board.Find("BuyFreeButton").SetActive(free.bFreeSafe);
    board.Find("BuyWithAdsButton").SetActive(video);
    board.Find("TimerWaitFreeSafeGO").SetActive(video);
    // Update compares against this copy, so it must match the text set here.
    fTimerWaitFreeSafe = free.fTimerWaitFreeSafe;
    TimerWaitFreeSafeText->SetText(TimeFormat::FormatWithColon(std::trunc(fTimerWaitFreeSafe)));
    Node& countdown = board.Find("TimerWaitFreeSafeGO");
    Util::PlaceBesideCaption(countdown.Get<Text>(), TimerWaitFreeSafeText->GetNode(), countdown.Find("Clock"));
}

void ConfirmBuySafePanelUI::Update() {
    const FreeSafeController& free = FreeSafeController::instance();
    if (m_SafeType != SAFE_FREE || free.bFreeSafe) return;
    // The text changes only with the whole second: from 59.02 to 58.99 it is rewritten, from 58.99
    // to 58.96 it is not.
    if (std::trunc(fTimerWaitFreeSafe) != std::trunc(free.fTimerWaitFreeSafe))
        TimerWaitFreeSafeText->SetText(TimeFormat::FormatWithColon(std::trunc(free.fTimerWaitFreeSafe)));
    fTimerWaitFreeSafe = free.fTimerWaitFreeSafe;
}

void ConfirmBuySafePanelUI::ShowDropRate() {
    PlayClick();
    Node& rates = GetNode().Find("DropRateBoardGO");
    rates.SetActive(!rates.IsActiveSelf());
}

void ConfirmBuySafePanelUI::BuyFreeClick() {
    PlayClick();
    // The button shows the state of the last redraw, so readiness is tested again at the tap.
    if (!FreeSafeController::instance().bFreeSafe) return;
    FreeSafeController::instance().SetTimerWaitFreeSafe();
    SafeController::instance().BuySafe(SAFE_FREE, 1);
    // True although no key is spent: the flag only goes on to the safe's animation.
    StartOpening(true);
}

void ConfirmBuySafePanelUI::BuyWithAdsClick() {
    PlayClick();
    if (!RewardedVideoManager::instance().IsRewardVideoAvailable()) return;
    RewardedVideoManager::instance().ShowVideoAds(SkipWaitByVideo());
}

void ConfirmBuySafePanelUI::Buyx1SafeClick() {
    PlayClick();
    // BuySafe does not tell whether it was paid, so the diamonds are tested here; otherwise the
    // scene could open for a safe not bought.
    if (!GameHandler::instance().CanBuyDiamond(Safe(m_SafeType).DiamondCost)) return;
    SafeController::instance().BuySafe(m_SafeType, 1);
    StartOpening(false);
}

void ConfirmBuySafePanelUI::Buyx1SafeWithKeyClick() {
    PlayClick();
    // No test is needed before this call, which reports a shortage of keys itself.
    if (!SafeController::instance().BuySafeWithKey(m_SafeType, 1)) return;
    StartOpening(true);
}

void ConfirmBuySafePanelUI::StartOpening(bool bUseKey) {
    OpenSafeUI::instance().ShowOpenSafePanel(m_SafeType, bUseKey);
}

}  // namespace ostrel
