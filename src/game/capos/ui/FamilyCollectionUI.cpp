/*
 * Shows each active family collection as a row that can be browsed level by level. The office's
 * event opens the panel, which rebuilds its rows, and each row starts at its collection's current
 * star. The arrows and a successful level-up lead back to ShowCollection, which redraws the whole
 * row from the controller's record. A row remembers the star on show separately from the star in
 * progress.
 */
#include "game/capos/ui/FamilyCollectionUI.h"

#include "engine/scene/Prefab.h"
#include "engine/ui/Image.h"
#include "game/capos/FamilyCollectionController.h"
#include "game/capos/ui/CapoCard.h"
#include "game/city/ui/OfficeUI.h"
#include "game/core/framework/AudioManager.h"

namespace ostrel {

OSTREL_COMPONENT(FamilyCollectionPanelUI);
OSTREL_COMPONENT(FamilyCollectionItemUI);

namespace {

constexpr float TILE_PITCH = 180;

FamilyCollectionController& Collections() { return FamilyCollectionController::instance(); }

// A free place shows the stars that a capo needs to take it.
void ShowTile(Node& tile, int managerId, std::uint8_t star) {
    // An id of 0 stands for a free place; any other id must be in the save, or the lookup below
    // throws.
    tile.Find("CapoOwnGO").SetActive(managerId != 0);
    tile.Find("CapoUnknownGO").SetActive(managerId == 0);
    if (managerId != 0) {
        CapoCard::Fill(tile.Find("CapoOwnGO"), SavedGame().Managers.at(managerId));
    } else {
        CapoCard::ShowStars(tile.Find("CapoUnknownGO/Stars"), star);
    }
}

}  // namespace

void FamilyCollectionPanelUI::OnCreate() {
    WhileAlive(OfficeUI::OnShowFamilyCollection, [this] { Show(); });
}

void FamilyCollectionPanelUI::OnShow() {
    ContentTransf->DestroyChildren();
    for (const std::uint8_t fcId : FamilyCollectionController::lActiveFamilyCollection) {
        Node& row = Instantiate("Prefabs/Capos/FamilyRow", ContentTransf);
        row.SetName("Collection_" + std::to_string(fcId));
        row.Get<FamilyCollectionItemUI>().SetInfo(fcId);
    }
}

void FamilyCollectionItemUI::OnCreate() {
    Bind("NextButton", [this] {
        PlayClick();
        ShowCollection(curFamilyCollectionId, static_cast<std::uint8_t>(curStar + 1));
    });
    Bind("PrevButton", [this] {
        PlayClick();
        ShowCollection(curFamilyCollectionId, static_cast<std::uint8_t>(curStar - 1));
    });
    // Both act on the level in progress, whichever level is shown.
    Bind("ActiveButton", [this] { LevelUpCollection(); });
    Bind("UpgradeButton", [this] { LevelUpCollection(); });
}

void FamilyCollectionItemUI::SetInfo(std::uint8_t bFamilyCollectionId) {
    curFamilyCollectionId = bFamilyCollectionId;
    // A row opens at the level in progress, not at the first one.
    ShowCollection(bFamilyCollectionId, Collections().GetFamilyCollectionData(bFamilyCollectionId).CurrentStar);
}

void FamilyCollectionItemUI::LevelUpCollection() {
    // On a refusal the row stays as it is and only the click is heard.
    if (!Collections().LevelUpCollection(curFamilyCollectionId)) {
        PlayClick();
        return;
    }
    // The current star is read again because levelling up may have moved it, and the row then
    // jumps to that level.
    ShowCollection(curFamilyCollectionId, Collections().GetFamilyCollectionData(curFamilyCollectionId).CurrentStar);
    AudioManager::instance().PlaySound(ConstAudio::SOUND_UPGDARE_xMAX);
}

// Draws the row for one star, which falls into one of three cases: finished (below the current
// star), in progress (equal to it) or still ahead (above it). The case decides the button or mark,
// whose tiles appear and whether free places are shown.
void FamilyCollectionItemUI::ShowCollection(std::uint8_t id, std::uint8_t star) {
    FamilyCollectionController& collections = Collections();
    const FamilyCollectionModel& record = collections.GetFamilyCollectionData(id);
    NextButton->SetActive(false);
    PrevButton->SetActive(false);
    // A star outside the collection's range leaves the previous level on show, with both arrows
    // hidden.
    if (star < record.InitStar || star > FamilyCollectionController::TOP_STAR) return;
    curStar = star;
    NextButton->SetActive(star < FamilyCollectionController::TOP_STAR);
    PrevButton->SetActive(star > record.InitStar);
    for (Node* mark : {&*ActiveButton, &*UpgradeButton, &*CompleteGO, &*DoneGO}) mark->SetActive(false);
    DoneGO->SetActive(star < record.CurrentStar);
    if (star > record.CurrentStar) {
        UpgradeButton->SetActive(true);
        // A level still ahead shows the upgrade button greyed, as a preview.
        UpgradeButton->SetGrey(true);
    }
    TitleText->SetBuilder([id] { return Collections().GetTitle(id); });
    // Levels count from the collection's first star: with a first star of 3, star 5 reads Lv. 3.
    LevelText->SetText("Lv. " + std::to_string(star - record.InitStar + 1));
    CapoCard::ShowStars(ConditionStarsImage, star);

    const std::size_t need = collections.GetConditionOwnCapoNum(id);
    std::uint8_t counted = 0;
    lShowCapos.clear();
    if (star == record.CurrentStar) {
        const std::vector<int>* level = record.MapCollectionStar_Capo.Find(star);
        // At most the needed number of capos is shown, even if the record lists more for this
        // star.
        if (level) lShowCapos.assign(level->begin(), level->begin() + std::min(level->size(), need));
        const bool ready = collections.IsReady(id);
        // The first level has its own button; later ones show the upgrade button, or the completed
        // mark once the collection is finished.
        Node& button = star == record.InitStar ? *ActiveButton : record.Completed ? *CompleteGO : *UpgradeButton;
        button.SetActive(true);
        button.SetGrey(!ready && !record.Completed);
    } else if (star > record.CurrentStar) {
        // Nothing is recorded for a level ahead, so the tiles come from the capos the controller
        // counts as valid for that star.
        lShowCapos = collections.GetValidOwnCapo(id, star);
    } else if (const std::vector<int>* level = record.MapCollectionStar_Capo.Find(star)) {
        lShowCapos = *level;
        // Only a finished level passes on a count of its capos; the other cases leave it at 0 for
        // the condition text.
        counted = static_cast<std::uint8_t>(level->size());
    }
    // Missing capos become zeros, drawn as free places: with 5 needed and 3 found, two are added.
    // A finished level isn't padded and shows just the capos recorded for it.
    if (star >= record.CurrentStar) lShowCapos.resize(std::max(lShowCapos.size(), need), 0);

    CaposTransf->DestroyChildren();
    const auto count = static_cast<float>(lShowCapos.size());
    for (std::size_t i = 0; i < lShowCapos.size(); ++i) {
        Node& tile = Instantiate("Prefabs/Capos/FamilyTile", CaposTransf);
        // Centres the tiles around x = 0, one pitch apart: three stand at -180, 0 and 180, two at
        // -90 and 90.
        tile.SetX((2 * static_cast<float>(i) - count + 1) * TILE_PITCH / 2);
        ShowTile(tile, lShowCapos[i], star);
    }
    ConditionText->SetBuilder([id, counted] { return Collections().GetConditionText(id, counted); });
    RewardText->SetBuilder([id, star] { return Collections().GetRewardText(id, star); });
}

}  // namespace ostrel
