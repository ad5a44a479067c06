/*
 * Runs the card exchange through three boards that hand over to one another. The first keeps the
 * picks and redraws its rows and progress after each change; once the goal is met it lends the
 * picks to the confirmation. That board closes both, performs the exchange and opens the result
 * with the drawn capo. Closing the result claims him, and the roster tab is rebuilt whenever cards
 * or capos may have changed.
 */
#include "game/capos/ui/CardExchangeUI.h"

#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "game/capos/CardExchange.h"
#include "game/capos/ManagerCalculator.h"
#include "game/capos/ui/CapoCard.h"
#include "game/capos/ui/ManagerController.h"
#include "game/core/framework/AudioManager.h"
#include "game/core/framework/LocalizeManager.h"

namespace ostrel {

OSTREL_COMPONENT(ExchangeCapoPanelUI);
OSTREL_COMPONENT(ExchangeCapoConfirmPanelUI);
OSTREL_COMPONENT(ExchangeCapoResultPanel);

namespace {

// A row of cards: the capo, and how many of its spare cards are picked.
Node& AddRow(Node& list, const ExchangePicks::Pick& pick) {
    // The lookup throws for an id that the save doesn't hold, so picks must come from the same
    // roster.
    const ManagerModel& capo = SavedGame().Managers.at(pick.CapoId);
    Node& row = Instantiate("Prefabs/Capos/ExchangeRow", list);
    row.SetName("Capo_" + std::to_string(pick.CapoId));
    row.Find<Image>("CapoTheme").SetSprite("capo_frame_evolve_" + std::to_string(capo.RarityType));
    row.Find<Image>("Avatar").SetSprite(CapoCard::Avatar(pick.CapoId));
    row.Find<Text>("CapoNumText").SetText(std::to_string(pick.CurNum) + "/" + std::to_string(pick.CapoNum));
    // Rows start without the minus button; the picks board turns it on in DrawRow, and the
    // confirmation leaves it off.
    row.Find("MinusButton").SetActive(false);
    return row;
}

void ShowTarget(const Node& targets, std::uint8_t index) {
    for (int i = 0; i < targets.ChildCount(); ++i) targets.GetChild(i).Find("Selected").SetActive(i == index);
}

void ReloadRoster() {
    // The tab may not exist yet, and then there is nothing to redraw.
    if (ManagerController::Exists()) ManagerController::instance().LoadManagers(false);
}

}  // namespace

// --- The picks

void ExchangeCapoPanelUI::OnCreate() {
    for (int index = 0; index < CapoExchangeTargets->ChildCount(); ++index) {
        CapoExchangeTargets->GetChild(index).Get<Button>().OnClick(
            this, [this, index] { ChooseTarget(static_cast<std::uint8_t>(index)); });
    }
    Bind("AutoSelectButton", [this] {
        PlayClick();
        picks_->AutoSelect();
        UpdateProgress();
    });
    Bind("ExchangeButton", [this] { ExchangeClick(); });
}

void ExchangeCapoPanelUI::OnShow() {
    // Every opening starts over with new picks made from the current roster, so earlier choices
    // are dropped.
    picks_.emplace(SavedGame().Managers);
    CapoContentTransform->DestroyChildren();
    // Rows are made in the order of the picks, so a row's index is also its child index. DrawRow
    // and both button handlers depend on that match.
    for (std::size_t row = 0; row < picks_->Picks().size(); ++row) {
        Node& item = AddRow(CapoContentTransform, picks_->Picks()[row]);
        item.Find<Button>("CapoButton").OnClick(this, [this, row] {
            PlayClick();
            // Add and Minus report whether the pick changed, and a refused tap skips the redraw.
            if (picks_->Add(row)) UpdateProgress();
        });
        item.Find<Button>("MinusButton").OnClick(this, [this, row] {
            PlayClick();
            if (picks_->Minus(row)) UpdateProgress();
        });
    }
    ChooseTarget(ExchangePicks::TARGET_EPIC);
}

void ExchangeCapoPanelUI::ChooseTarget(std::uint8_t index) {
    PlayClick();
    // Tapping the target already chosen leaves the picks and the progress as they are.
    if (picks_->Target() == index) return;
    picks_->ChooseTarget(index);
    ShowTarget(CapoExchangeTargets, index);
    const KeyConfigText note = index == ExchangePicks::TARGET_EPIC
                                   ? KeyConfigText::lbl_use_redundant_capo_cards_to_exchange
                                   : KeyConfigText::lbl_exchange_duplicate_capos_for_a;
    // The text is given as a builder that looks up the localized note when it runs, with the key
    // captured by value because the local is gone by then.
    NoteText->SetBuilder([note] { return Localize(note); });
    UpdateProgress();
}

void ExchangeCapoPanelUI::UpdateProgress() {
    const int points = picks_->Points(), goal = picks_->Goal();
    // 30 points towards a goal of 40 fill the bar to 0.75. The check on the goal avoids dividing
    // by zero.
    ProgressImage->SetFillAmount(goal > 0 ? static_cast<float>(points) / static_cast<float>(goal) : 0);
    ProgressText->SetText(std::to_string(points) + "/" + std::to_string(goal));
    // Pressable either way: a tap below the goal does nothing.
    ExchangeButton->SetGrey(!picks_->IsEnough());
    // All rows are redrawn, since an automatic selection can change many picks at once.
    for (std::size_t row = 0; row < picks_->Picks().size(); ++row) DrawRow(row);
}

void ExchangeCapoPanelUI::DrawRow(std::size_t row) {
    const ExchangePicks::Pick& pick = picks_->Picks()[row];
    Node& item = CapoContentTransform->GetChild(static_cast<int>(row));
    item.Find<Text>("CapoNumText").SetText(std::to_string(pick.CurNum) + "/" + std::to_string(pick.CapoNum));
    item.Find("MinusButton").SetActive(pick.CurNum > 0);
}

void ExchangeCapoPanelUI::ExchangeClick() {
    PlayClick();
    // The confirmation receives a reference to the picks held here, not a copy, so they must stay
    // in place while it is open.
    if (picks_->IsEnough()) ExchangeCapoConfirmPanelUI::instance().Open(*picks_);
}

// --- The confirmation

void ExchangeCapoConfirmPanelUI::OnCreate() {
    Bind("ExchangeButton", [this] { ExchangeCapo(); });
}

void ExchangeCapoConfirmPanelUI::Open(const ExchangePicks& picks) {
    picks_ = &picks;
    Show();
    // Only the chosen target stays visible, found by its position among the children, which must
    // follow the target numbers.
    for (int i = 0; i < CapoExchangeTargets->ChildCount(); ++i)
        CapoExchangeTargets->GetChild(i).SetActive(i == picks.Target());
    CapoContentTransform->DestroyChildren();
    for (const ExchangePicks::Pick& pick : picks.Picks()) {
        // Cards with nothing picked are left out, and the others can't be tapped, so the picks
        // can't change here.
        if (pick.CurNum > 0) AddRow(CapoContentTransform, pick).Find<Button>("CapoButton").SetInteractable(false);
    }
}

void ExchangeCapoConfirmPanelUI::ExchangeCapo() {
    PlayClick();
    // The pointer leads into the picks board, which is about to be hidden. The local copy keeps
    // the exchange independent of what happens to that board's picks.
    const ExchangePicks picks = *picks_;
    Hide();
    ExchangeCapoPanelUI::instance().Hide();
    const int capoId = CardExchange::instance().Exchange(picks);
    ReloadRoster();
    // Zero means that no capo was drawn, and the result board then stays closed.
    if (capoId != 0) ExchangeCapoResultPanel::instance().Open(capoId);
}

// --- The result

void ExchangeCapoResultPanel::OnCreate() {
    Bind("ClaimButton", [this] { Close(); });
}

void ExchangeCapoResultPanel::Open(int capoId) {
    const ManagerModel& capo = SavedGame().Managers.at(capoId);
    Show();
    Node& board = GetNode();
    board.Find<Image>("AvatarImage").SetSprite(CapoCard::Portrait(capoId));
    board.Find<Image>("FrameImage").SetSprite(CapoCard::Theme(capo.RarityType));
    CapoCard::ShowType(board.Find<Image>("ManageImage"), capo.ManagerType);
    CapoCard::ShowFamily(board.Find<Image>("CountryImage"), capo.Country);
    board.Find<Text>("CapoName").SetText(capo.Name);
    // A new copy's star, whatever an owned one has reached.
    CapoCard::ShowStars(board.Find("StarsImage"), ManagerCalculator::instance().GetInitStar(capo.RarityType));
}

void ExchangeCapoResultPanel::Close() {
    PlayClick();
    Hide();
    // The roster is rebuilt only when Claim reports true.
    if (CardExchange::instance().Claim()) ReloadRoster();
}

}  // namespace ostrel
