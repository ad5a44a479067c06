/*
 * Lets the player choose which capos pay for the next star, then spends their cards and evolves
 * the capo. The choices live in plan_, which exists from OnShow to OnHide; tiles, candidate rows
 * and the evolve button are drawn from it. A tap on a tile selects a condition and lists its
 * candidates, and a tap on a candidate changes the plan, after which the tile, the list and the
 * button are drawn anew. UpgradeClick goes on to the evolution only if the plan can take its
 * cards.
 */
#include "game/capos/ui/UpgradeStarUI.h"

#include "engine/scene/Prefab.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/capos/ManagerCalculator.h"
#include "game/capos/ui/CapoCard.h"
#include "game/core/framework/AudioManager.h"
#include "game/core/framework/NumberFormat.h"
#include "game/core/framework/Util.h"

namespace ostrel {

OSTREL_COMPONENT(UpgradeStarUI);

namespace {

constexpr float TILE_PITCH = 170;
constexpr float RISE_SECONDS = 0.2f;

std::string Ratio(int part, int whole) { return std::to_string(part) + "/" + std::to_string(whole); }

// Fills a condition tile or a candidate row, which share their parts.
void ShowCapo(Node& item, std::uint8_t frameRarity, const std::string& avatar) {
    item.Find<Image>("CapoTheme").SetSprite("capo_frame_evolve_" + std::to_string(frameRarity));
    item.Find<Image>("Avatar").SetSprite(avatar);
}

}  // namespace

void UpgradeStarUI::OnCreate() {
    // The height to which the main board rises to make room for the candidates; it drops by half
    // of any extra screen height. A screen 946 high gives 600, one 1146 high gives 500.
    EffectMoveY = (Util::GetScreenHeight() - 946) * -0.5f + 600;
    Bind("EvolveButton", [this] { UpgradeClick(); });
    Bind("BoardCapoEligibleGO/CloseBoardCapoEligibleButton", [this] {
        PlayClick();
        HideBoardCapoEligible();
    });
}

void UpgradeStarUI::Open(int managerId) {
    ManagerModel* capo = PersistData::instance().GetManager(managerId);
    if (!capo) return;
    Manager.ManagerInfo = capo;
    Show();
}

void UpgradeStarUI::OnShow() {
    // A fresh plan at each showing, and before the lines below, which size their lists by its
    // conditions.
    plan_.emplace(SavedGame().Managers, Capo());
    conditionSelectedIndex = NONE;
    listRedrawn_.assign(plan_->Count(), false);
    rowsRedrawn_.assign(plan_->Count(), {});
    BoardCapoEligibleGO->SetActive(false);
    // The board may have been closed while raised over the candidate list, so it is put back
    // without a tween.
    MainBoardGO->SetY(0);
    UpdateUI();
}

void UpgradeStarUI::OnHide() {
    plan_.reset();
    CapoEligiblePanel->DestroyChildren();
}

void UpgradeStarUI::UpdateUI() {
    const ManagerModel& capo = Capo();
    const ManagerCalculator& formulas = ManagerCalculator::instance();
    // Both columns use the capo's present level, so the difference between them comes from the
    // star alone.
    const std::uint8_t from = capo.Star, to = static_cast<std::uint8_t>(from + 1);
    CapoCard::ShowStars(FromStarImages, from, capo.MaxStar);
    CapoCard::ShowStars(ToStarImages, to, capo.MaxStar);
    FromMaxLevelText->SetText(std::to_string(formulas.GetMaxLevel(from)));
    ToMaxLevelText->SetText(std::to_string(formulas.GetMaxLevel(to)));
    const auto figures = [&](std::uint8_t star, Text& income, Text& power, Text& health) {
        income.SetText("x" + NumberFormat::Default(formulas.GetIncomeMultiplier(capo.Level, star, capo.RarityType)));
        power.SetText(NumberFormat::Default(formulas.GetFightPower(capo.Level, star, capo.RarityType)));
        health.SetText(NumberFormat::Default(formulas.GetHP(capo.Level, star, capo.RarityType)));
    };
    figures(from, FromIncomeText, FromFightPowerText, FromHPText);
    figures(to, ToIncomeText, ToFightPowerText, ToHPText);
    CapoConditions->DestroyChildren();
    for (std::size_t row = 0; row < plan_->Count(); ++row) {
        Node& tile = Instantiate("Prefabs/Capos/EvolveCondition", CapoConditions);
        tile.SetName("Condition_" + std::to_string(row));
        // Centres the row around 0, whatever the number of tiles: three stand at -170, 0 and 170,
        // two at -85 and 85.
        tile.SetX((2 * static_cast<float>(row) + 1 - static_cast<float>(plan_->Count())) * TILE_PITCH / 2);
        // DrawTile finds its tile by child position, so the tiles have to be created in the order
        // of the plan's conditions.
        DrawTile(row);
        Button& button = tile.Get<Button>();
        // A condition with Own set is paid with the evolving capo's own cards, so there is nobody
        // to choose and its tile takes no taps.
        button.SetInteractable(plan_->Condition(row).Own == 0);
        button.OnClick(this, [this, row] { CapoConditionClick(row); });
    }
    EvolveButton->Get<Button>().SetInteractable(plan_->IsMet());
}

void UpgradeStarUI::DrawTile(std::size_t row) {
    Node& tile = CapoConditions->GetChild(static_cast<int>(row));
    const tagCondition& condition = plan_->Condition(row);
    const ManagerModel& capo = Capo();
    // 0 means that nobody has been chosen yet; the tile then shows the default avatar of the
    // required rarity.
    const int payer = plan_->Payer(row);
    const std::string avatar = payer ? CapoCard::Avatar(payer) : "avatar_default_" + std::to_string(condition.Rarity);
    ShowCapo(tile, condition.Rarity, avatar);
    tile.Find("CapoSelectedImage").SetActive(row == conditionSelectedIndex);
    Node& type = tile.Find("ManagerTypeImage");
    Node& family = tile.Find("CountryImage");
    type.SetActive(condition.SameManage != 0);
    // One mark at most: where a condition asks for both the same type and the same family, the
    // type is shown.
    family.SetActive(condition.SameManage == 0 && condition.SameCountry != 0);
    CapoCard::ShowType(type.Get<Image>(), capo.ManagerType);
    CapoCard::ShowFamily(family.Get<Image>(), capo.Country);
    const int need = condition.CardCount();
    Text& count = tile.Find<Text>("CapoNumText");
    // Own cards show the real stock, so 3 held of 5 needed reads 3/5 and stays grey. A condition
    // paid by another capo knows no part payment: with 2 needed it reads 0/2 or 2/2.
    if (condition.Own != 0) {
        count.SetText(Ratio(capo.CapoNumber, condition.Own));
        tile.SetGrey(!plan_->IsMet(row));
    } else {
        count.SetText(Ratio(payer ? need : 0, need));
    }
}

void UpgradeStarUI::CapoConditionClick(std::size_t row) {
    PlayClick();
    if (row == conditionSelectedIndex) return;
    conditionSelectedIndex = row;
    // All tiles are redrawn, so that the one selected before loses its frame.
    for (std::size_t tile = 0; tile < plan_->Count(); ++tile) DrawTile(tile);
    ShowCandidates();
    // The board rises when the list first opens; moving on to another tile just swaps the
    // candidates.
    if (!BoardCapoEligibleGO->IsActiveSelf()) {
        BoardCapoEligibleGO->SetActive(true);
        Tween::MoveY(MainBoardGO, EffectMoveY, RISE_SECONDS);
    }
}

void UpgradeStarUI::ShowCandidates() {
    CapoEligiblePanel->DestroyChildren();
    if (conditionSelectedIndex == NONE) return;
    for (const int id : plan_->Candidates(conditionSelectedIndex)) {
        const ManagerModel& candidate = SavedGame().Managers.at(id);
        Node& item = Instantiate("Prefabs/Capos/EvolveCandidate", CapoEligiblePanel);
        item.SetName("Candidate_" + std::to_string(id));
        ShowCapo(item, candidate.RarityType, CapoCard::Avatar(id));
        CapoCard::ShowType(item.Find<Image>("ManagerTypeImage"), candidate.ManagerType);
        CapoCard::ShowFamily(item.Find<Image>("CountryImage"), candidate.Country);
        // Until a choice marks this row or the whole list as redrawn, the row reads 0 of the cards
        // held, whatever is already selected.
        const bool redrawn = listRedrawn_[conditionSelectedIndex] || rowsRedrawn_[conditionSelectedIndex].contains(id);
        item.Find<Text>("CapoNumText")
            .SetText(Ratio(redrawn ? candidate.CapoEligibleSelectedNumber : 0, candidate.CapoNumber));
        item.Find("CapoSelectedImage").SetActive(plan_->Payer(conditionSelectedIndex) == id);
        const bool able = plan_->CanChoose(conditionSelectedIndex, id);
        item.Get<Button>().SetInteractable(able);
        item.Get<Button>().OnClick(this, [this, id] { CapoEligibleClick(id); });
    }
}

void UpgradeStarUI::CapoEligibleClick(int capoId) {
    PlayClick();
    if (conditionSelectedIndex == NONE) return;
    // Read before Toggle, which may replace the payer; afterwards the former one could no longer
    // be marked for redrawing.
    const int before = plan_->Payer(conditionSelectedIndex);
    if (!plan_->Toggle(conditionSelectedIndex, capoId)) return;
    // The row picked, and the one that it replaces, redraw their counts; every other list redraws all of its own.
    rowsRedrawn_[conditionSelectedIndex].insert({capoId, before});
    // The selected number is kept on the capo's model and not per condition, so a choice made here
    // can change what the other lists show.
    for (std::size_t list = 0; list < listRedrawn_.size(); ++list) {
        if (list != conditionSelectedIndex) listRedrawn_[list] = true;
    }
    DrawTile(conditionSelectedIndex);
    ShowCandidates();
    EvolveButton->Get<Button>().SetInteractable(plan_->IsMet());
}

// The tiles keep their selection frames.
void UpgradeStarUI::HideBoardCapoEligible() {
    // With the selection cleared, a tap on the same tile counts as new and opens the list again.
    conditionSelectedIndex = NONE;
    Tween::MoveY(MainBoardGO, 0, RISE_SECONDS);
    BoardCapoEligibleGO->SetActive(false);
}

void UpgradeStarUI::UpgradeClick() {
    // The test for a plan comes first because OnHide drops it. TakeCards stands before the star is
    // raised, so a plan that can't pay leaves the capo as he is and the board open.
    if (!plan_ || !plan_->TakeCards()) return;
    Manager.UpgradeStar();
    PlayClick();
    Hide();
}

}  // namespace ostrel
