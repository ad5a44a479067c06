/*
 * Shows a squad capo twice over: as a small card, and as a board with his boosted values and a way
 * to restore his health. A tap on a card goes to ConquerTheWorldController, and the board opens
 * itself when OnHandleShowDetailCapo is raised, so neither class calls the other. Both read the
 * ManagerModel afresh from PersistData by id and keep only the id. Revive and Heal check the model
 * again before they act, then touch up the open board in place instead of drawing it anew. The
 * layout values that Show works from are measured once in OnCreate.
 */
#include "game/world/ui/SquadCapoDetailUI.h"

#include <cmath>

#include "engine/scene/Prefab.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "game/capos/ManagerCalculator.h"
#include "game/capos/ui/CapoCard.h"
#include "game/core/config/ConstValue.h"
#include "game/core/framework/AudioManager.h"
#include "game/core/framework/NumberFormat.h"
#include "game/core/framework/Optimizer.h"
#include "game/core/hub/GameHandler.h"
#include "game/core/state/PersistData.h"
#include "game/shop/AnalysticManager.h"
#include "game/shop/RewardedVideoManager.h"
#include "game/world/ConquerTheWorldController.h"

namespace ostrel {

OSTREL_COMPONENT(CapoInCTW_UI);
OSTREL_COMPONENT(DetailCapoInCTW_UI);

namespace {

constexpr float HEAL_OFFERED_AT = 0.8f;
constexpr float CAP_MARK_OFFSET = 12;

// Hurt, not down, and with a heal video left today.
bool NeedsHeal(const ManagerModel& capo) {
    return capo.CurRatioHP_ConquerTheWorld > 0 && capo.CurRatioHP_ConquerTheWorld <= HEAL_OFFERED_AT &&
           ConquerTheWorldController::instance().numberHealCapoRemain > 0;
}
// The height of the revive or heal button with its margin under the stats.
constexpr float ACTION_ROOM = 170;

// A boosted value, with the bonus in brackets and the badge of the highest tier that gave it.
void ShowBoosted(Text& text, Image& badge, int plain, float bonus, std::uint8_t tier) {
    // The cast drops the fraction. A plain 1000 with a bonus of 0.25 gives 1250, followed by a
    // green "[+ 25%]"; without a bonus the plain number stands alone.
    const int boosted = static_cast<int>((1 + bonus) * static_cast<float>(plain));
    // Tier 0 means no badge, so no sprite name is built for it below.
    badge.GetNode().SetActive(bonus > 0 && tier != 0);
    if (tier != 0) badge.SetSprite("booster_tier_" + std::to_string(tier));
    if (!(bonus > 0)) {
        text.SetText(NumberFormat::Default(boosted));
        return;
    }
    text.SetText(Optimizer::JoinString(NumberFormat::Default(boosted), ConstValue::GREEN_COLOR_RICHTEXT, "  [+ ",
                                       bonus * 100, "%]", ConstValue::END_RICHTEXT));
}

// A chance in percent, marked once it reaches its cap; without the mark it stands 12 higher, at y + 12.
void ShowChance(Text& text, Node& capMark, Image& badge, float chance, float cap, std::uint8_t tier, float y) {
    text.SetText(Optimizer::JoinString(chance * 100, "%"));
    // A chance equal to the cap already counts as capped. The position is worked out from the y
    // passed in, never from where the text stands now, so repeated calls do not push it higher by
    // 12 each time.
    const bool capped = chance >= cap;
    capMark.SetActive(capped);
    text.GetNode().SetPosition({text.GetNode().Position().x, capped ? y : y + CAP_MARK_OFFSET});
    badge.GetNode().SetActive(tier != 0);
    if (tier != 0) badge.SetSprite("booster_tier_" + std::to_string(tier));
}

}  // namespace

// --- A card

void CapoInCTW_UI::OnCreate() {
    Bind("", [this] {
        PlayClick();
        // The members are read at the tap, so a card that SetInfo has since given to another capo
        // opens that one.
        ConquerTheWorldController::instance().ShowDetailCapo(CapoId, bDied);
    });
}

void CapoInCTW_UI::SetInfo(int capoId) {
    const ManagerModel* capo = PersistData::instance().GetManager(capoId);
    if (!capo) return;
    CapoId = capoId;
    CapoCard::Fill(*Card, *capo);
    FightPowerText->SetText(NumberFormat::Default(CapoCard::ShownFightPower(*capo, true)));
    CurHPImage->SetFillAmount(capo->CurRatioHP_ConquerTheWorld);
    // An exact comparison: the smallest health above 0 still counts as alive and shows the health
    // bar. Revive tests for the same 0.
    bDied = capo->CurRatioHP_ConquerTheWorld == 0;
    FrameDiedImage->SetActive(bDied);
    ResurrectGO->SetActive(bDied);
    Card->SetGrey(bDied);
    HPGO->SetActive(!bDied);
    // SetInfo can run again on the same card, so the old endless blink is stopped and the alpha
    // put back to 1. The fades below are relative: -1 only ends at 0 when it starts from 1, and a
    // living capo's text must not stay half faded.
    Tween::KillAll(*ResurrectText);
    ResurrectText->SetAlpha(1);
    if (!bDied) return;
    // Still for 0.3 s, gone in 0.2 s, and back the same way.
    Tween::Sequence(*ResurrectText)
        .Append(Tween::Fade(*ResurrectText, 0, 0.3f).SetRelative().SetEase(Ease::Linear))
        .Append(Tween::Fade(*ResurrectText, -1, 0.2f).SetRelative().SetEase(Ease::Linear))
        .SetLoops(Tween::FOREVER, LoopType::Yoyo);
}

// --- The board

void DetailCapoInCTW_UI::OnCreate() {
    Bind("RevivalButton", [this] { Revive(); });
    Bind("HealButton", [this] { Heal(); });
    // Both measurements have to be taken before the first Show, which resizes the frame and moves
    // the chance texts.
    fullHeight_ = GetNode().Find("Frame").Size().y;
    localPosYBoosterChangeText = DodgeChangeText->GetNode().Position().y;
    // Bound for the board's whole life and not just while it is shown, since this event is what
    // opens it.
    WhileAlive(ConquerTheWorldController::OnHandleShowDetailCapo,
               [this](int capoId, bool died) { Show(capoId, died); });
}

void DetailCapoInCTW_UI::Show(int capoId, bool died) {
    const ManagerModel* capo = PersistData::instance().GetManager(capoId);
    if (!capo) return;
    CapoId = capoId;
    Board::Show();
    PlayClick();
    // The old portrait is removed first, because Revive takes the first child of AvatarGO to be
    // the current one.
    AvatarGO->DestroyChildren();
    CapoNameText->SetText(capo->Name);
    Node& portrait = Instantiate("Prefabs/Capo/FullCapo/FullCapo_" + std::to_string(capoId), *AvatarGO);
    portrait.SetGrey(died);
    RIPGO->SetActive(died);
    CapoCard::ShowType(*ManageTypeImage, capo->ManagerType);
    CapoCard::ShowFamily(*CountryImage, capo->Country);
    RarityBoard->SetSprite(CapoCard::Theme(capo->RarityType));
    const std::uint8_t rarity = capo->RarityType;
    // The builder holds a copy of the rarity and not the capo pointer, so it does not depend on
    // the model staying where it is.
    RarityText->SetBuilder([rarity] {
        switch (rarity) {
            case 3: return Localize(KeyConfigText::lbl_legendary_upper);
            case 2: return Localize(KeyConfigText::lbl_epic_upper);
            default: return Localize(KeyConfigText::lbl_rare);
        }
    });
    CapoCard::OutlineRarity(*RarityText, rarity);
    LevelText->SetText(std::to_string(capo->Level) + "/" + std::to_string(capo->MaxLevel));
    CapoCard::ShowStars(*StarsImage, capo->Star, capo->MaxStar);
    FillAmountHP->SetFillAmount(capo->CurRatioHP_ConquerTheWorld);

    const ManagerCalculator& formulas = ManagerCalculator::instance();
    ShowBoosted(*FightPowerText, *FightPowerBooster, formulas.GetFightPower(capo->Level, capo->Star, rarity),
                capo->CurAddRatioFightPower_CTW, capo->MaxTierBoosterPOW_CTW);
    ShowBoosted(*HPText, *HPBooster, formulas.GetHP(capo->Level, capo->Star, rarity), capo->CurAddRatioHP_CTW,
                capo->MaxTierBoosterHP_CTW);
    // Here the booster's added ratio is itself the chance: 0.25 reads as 25%. Dodge and headshot
    // share one resting y, so their texts line up as long as both are capped or both are not.
    ShowChance(*DodgeChangeText, *MaxDodgeChangeGO, *MaxTierDodgeBoosterImage, capo->CurAddRatioDodge_CTW,
               ConstValueCTW::MAX_DODGE_CHANGE, capo->MaxTierBoosterDodge_CTW, localPosYBoosterChangeText);
    ShowChance(*HeadshotChangeText, *MaxHeadshotChangeGO, *MaxTierHeadshotBoosterImage,
               capo->CurAddRatioCriticalHit_CTW, ConstValueCTW::MAX_CRIT_HIT_CHANGE, capo->MaxTierBoosterCrit_CTW,
               localPosYBoosterChangeText);

    const int heals = ConquerTheWorldController::instance().numberHealCapoRemain;
    RevivalButton->SetActive(died);
    RevivalDiamondCostText->SetText(std::to_string(ConstValueCTW::REVIVAL_CAPO_CTW_DIAMOND_COST));
    RevivalButton->SetGrey(!GameHandler::instance().CanBuyDiamond(ConstValueCTW::REVIVAL_CAPO_CTW_DIAMOND_COST));
    // Revive needs a dead capo and heal a living one, so at most one of the two buttons shows and
    // a single ACTION_ROOM is enough for both.
    HealButton->SetActive(!died && NeedsHeal(*capo));
    HealRemainText->SetText(Optimizer::JoinString(ConstValue::GREEN_COLOR_RICHTEXT, heals, ConstValue::END_RICHTEXT,
                                                  "/", ConstValue::MAX_ADS_HEAL_CAPO_CTW_PER_DAY));
    // A capo who needs nothing leaves no empty room at the foot of the board.
    Node& frame = GetNode().Find("Frame");
    const bool action = RevivalButton->IsActiveSelf() || HealButton->IsActiveSelf();
    // Always reckoned from the stored full height; taking 170 off the current size would shrink
    // the board further with each capo who needs nothing.
    frame.SetSize({frame.Size().x, action ? fullHeight_ : fullHeight_ - ACTION_ROOM});
}

void DetailCapoInCTW_UI::Revive() {
    const ManagerModel* capo = PersistData::instance().GetManager(CapoId);
    // Checked again here, so the grey look of the button is not what decides whether diamonds are
    // spent.
    if (!capo || capo->CurRatioHP_ConquerTheWorld != 0 ||
        !GameHandler::instance().CanBuyDiamond(ConstValueCTW::REVIVAL_CAPO_CTW_DIAMOND_COST))
        return;
    ConquerTheWorldController::instance().RevivalCapo(CapoId);
    RevivalButton->SetActive(false);
    if (Node* portrait = AvatarGO->Children().empty() ? nullptr : AvatarGO->Children().front())
        portrait->SetGrey(false);
    RIPGO->SetActive(false);
    PlayRevivalEffect(0.8f);
}

void DetailCapoInCTW_UI::Heal() {
    PlayClick();
    // Judged on the capo as he is now, not as the board was drawn.
    const ManagerModel* capo = PersistData::instance().GetManager(CapoId);
    // The day's heals may have run out, or his health changed, since the button was drawn.
    if (!capo || !NeedsHeal(*capo)) return;
    RewardedVideoManager& videos = RewardedVideoManager::instance();
    if (!videos.IsRewardVideoAvailable()) return;
    HealButton->SetActive(false);
    // The id is handed over now, so the heal goes to this capo even if the board shows another one
    // by the time the routine runs.
    videos.ShowVideoAds(WatchVideoDone(CapoId));
}

// Static, with the id by value, so it holds no board while it waits. The heal, the daily task and
// the analytics go through whether or not the board is still open; only the effect needs the board
// to be shown with the same capo.
Routine DetailCapoInCTW_UI::WatchVideoDone(int capoId) {
    co_await Yielders::Get(0.1f);
    ConquerTheWorldController::instance().HealCapo(capoId);
    DetailCapoInCTW_UI& board = instance();
    if (board.IsShown() && board.CapoId == capoId) board.PlayRevivalEffect(0.6f);
    GameHandler::instance().HandleDailyTaskEvent(DTET_WatchVideos, 0, 1);
    AnalysticManager::instance().WatchVideo("HealCapo_CTW");
}

void DetailCapoInCTW_UI::PlayRevivalEffect(float seconds) {
    AudioManager::instance().PlaySound(ConstAudio::SOUND_UPGDARE_xMAX);
    // Only the bar is animated here; the callers change the saved health before they call this.
    Tween::Fill(*FillAmountHP, 1, seconds).SetEase(Ease::OutCubic);
    Node& light = Instantiate("Prefabs/World/RevivalLight", *VFXPanel);
    light.SetName("VFXRevival");
    // The light may be destroyed before the 0.8 s are over. The handle then tests false, where a
    // plain reference would dangle. The light's time is fixed, while the bar takes the caller's
    // 0.8 s or 0.6 s.
    Handle<Node> shown(&light);
    Delay(0.8f, [shown] {
        if (shown) shown->Destroy();
    });
}

}  // namespace ostrel
