/*
 * Shows one capo and raises his level. Open stores the capo and the panel he was opened from, then
 * Show leads to OnShow, which draws what stays fixed for that capo and leaves the changing figures
 * to UpdateUI. A tap on the level-up button redraws nothing by itself: the redraw hangs on
 * OnHandleUpgradeManager, whose two flags tell UpdateUI whether a level or a star was gained.
 * Those flags decide whether gains, skill popups and the business figures appear, so a plain
 * refresh passes false for both.
 */
#include "game/capos/ui/UpgradeManagerUI.h"

#include "engine/scene/Prefab.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/capos/EvolveCalculator.h"
#include "game/capos/ManagerCalculator.h"
#include "game/capos/ui/CapoCard.h"
#include "game/capos/ui/ManagerController.h"
#include "game/capos/ui/SkillPopupsUI.h"
#include "game/capos/ui/UpgradeStarUI.h"
#include "game/city/BusinessCalculator.h"
#include "game/city/BusinessHandler.h"
#include "game/core/config/ConstValue.h"
#include "game/core/framework/AudioManager.h"
#include "game/core/framework/LocalizeManager.h"
#include "game/core/framework/NumberFormat.h"
#include "game/core/hub/GameHandler.h"

namespace ostrel {

OSTREL_COMPONENT(UpgradeManagerUI);

namespace {

constexpr float WORKING_BOARD_SECONDS = 2, UPGRADE_VFX_SECONDS = 1;
// The skill tooltip's top, under the middle of its slot, in reference pixels.
constexpr float TOOLTIP_DROP = 50;
constexpr float GAIN_RISE = 34, GAIN_SECONDS = 3 * ConstValueBusiness::TIME_EFFECT_UPGRADE, GAIN_LINGER = 0.3f;

// Any rarity other than epic or legendary is labelled rare, the same fallback that OnShow uses for
// the board's face.
KeyConfigText RarityKey(std::uint8_t rarity) {
    if (rarity == ConstValue::EPIC) return KeyConfigText::lbl_epic_upper;
    if (rarity == ConstValue::LEGENDARY) return KeyConfigText::lbl_legendary_upper;
    return KeyConfigText::lbl_rare_upper;
}

// The band of the level-up and evolve buttons, which a capo not owned does not have.
constexpr float UNOWNED_SAVING = 180;

}  // namespace

void UpgradeManagerUI::OnCreate() {
    // Read here, before OnShow first resizes the frame. Read later, it could pick up a height
    // already shortened for an unowned capo, and the board would shrink further.
    fullHeight_ = GetNode().Find("Frame").Size().y;
    Bind("UpgradeButton", [this] { UpgradeClick(); });
    Bind("UpgradeStarButton", [this] {
        PlayClick();
        UpgradeStarUI::instance().Open(Capo().ManagerId);
    });
    Bind("NextCapoButton", [this] {
        PlayClick();
        ManagerController::instance().ShowNeighborCapo(Capo().ManagerId, true);
    });
    Bind("PreCapoButton", [this] {
        PlayClick();
        ManagerController::instance().ShowNeighborCapo(Capo().ManagerId, false);
    });
    for (int slot = 0; slot < SkillsGO->ChildCount(); ++slot) {
        // The tap handler gets the child's position from 0, but ShowTooltipSkill looks the slot up
        // again as Skill1, Skill2 and so on. The children must therefore keep those names in that
        // order.
        Bind("SkillsGO/" + SkillsGO->GetChild(slot).Name(),
             [this, slot] { ShowTooltipSkill(static_cast<std::uint8_t>(slot)); });
    }
    // Bound for the component's life and not just while shown, because this event is what opens
    // the board from a business.
    WhileAlive(BusinessHandler::OnHandleShowUpgradeManager,
               [this](int capoId) { Open(capoId, ConstValue::BUSI_PARENT_PANEL); });
}

void UpgradeManagerUI::Open(int managerId, int parentPanel) {
    // An unknown id leaves the board as it was, with its former capo and panel.
    ManagerModel* capo = PersistData::instance().GetManager(managerId);
    if (!capo) return;
    // Must be set before Show, since OnShow and all that it calls read the capo through this
    // pointer.
    Manager.ManagerInfo = capo;
    parentPanel_ = parentPanel;
    Show();
}

void UpgradeManagerUI::OnShow() {
    const ManagerModel& capo = Capo();
    WhileShown(ManagerHandler::OnHandleUpgradeManager, [this](int, bool level, bool star) { UpdateUI(level, star); });
    WhileShown(GameHandler::OnUpdateCigar, [this] { UpdateUI(false, false); });
    // The board is reused from capo to capo, so the former portrait has to go before the next one
    // is added.
    AvatarGO->DestroyChildren();
    Node& portrait = Instantiate("Prefabs/Capo/FullCapo/FullCapo_" + std::to_string(capo.ManagerId), AvatarGO);
    portrait.SetGrey(!capo.Unlocked);
    ManagerNameText->SetText(capo.Name);
    CapoCard::ShowType(GetNode().Find<Image>("ManageTypeImage"), capo.ManagerType);
    CapoCard::ShowFamily(GetNode().Find<Image>("CountryImage"), capo.Country);
    // All three faces go dark first, as the capo shown before may have had another rarity.
    for (const char* face : {"BoardRareCapoGO", "BoardEpicCapoGO", "BoardLegendaryCapoGO"})
        GetNode().Find(face).SetActive(false);
    GetNode()
        .Find(capo.RarityType == ConstValue::LEGENDARY ? "BoardLegendaryCapoGO"
              : capo.RarityType == ConstValue::EPIC    ? "BoardEpicCapoGO"
                                                       : "BoardRareCapoGO")
        .SetActive(true);
    const KeyConfigText rarity = RarityKey(capo.RarityType);
    RarityText->SetBuilder([rarity] { return Localize(rarity); });
    CapoCard::OutlineRarity(*RarityText, capo.RarityType);
    UpgradeGO->SetActive(capo.Unlocked);
    LevelGO->SetActive(capo.Unlocked);
    StarGO->SetActive(capo.Unlocked);
    // Where an owned capo has his buttons, one not yet owned says where he is found.
    GetNode().Find("FindGO").SetActive(!capo.Unlocked);
    // Without those buttons the board gives up their band, and the note comes up under the skills.
    Node& frame = GetNode().Find("Frame");
    // Worked out from the stored full height, so repeated openings don't add up: a frame 900 high
    // becomes 720 for an unowned capo and is 900 again for the next owned one.
    frame.SetSize({frame.Size().x, capo.Unlocked ? fullHeight_ : fullHeight_ - UNOWNED_SAVING});
    GetNode().Find<Image>("AvatarCapoNumberImage").SetSprite(CapoCard::Avatar(capo.ManagerId));
    // The arrows need the capo tab as origin, an owned capo, and a second owned one to go to.
    const bool neighbours = parentPanel_ == ConstValue::CAPO_PARENT_PANEL && capo.Unlocked &&
                            PersistData::instance().GetTotalCapoUnlock() > 1;
    NextCapoButton->SetActive(neighbours);
    PreCapoButton->SetActive(neighbours);
    WorkingBoardGO->SetActive(false);
    // 255 stands for no slot, so the first tap after opening counts as a new slot and shows the
    // tooltip.
    curTooltipSkill = 255;
    UpdateUI(false, false);
}

bool UpgradeManagerUI::CanUpgradeLevel() const { return ManagerCalculator::instance().CanUpgrade(Capo()); }

// Asks the guard again instead of relying on the button's state, since this method is public and
// can be called without the button.
void UpgradeManagerUI::UpgradeClick() {
    if (CanUpgradeLevel()) Manager.Upgrade();
}

void UpgradeManagerUI::UpdateUI(bool bUpgradeLevel, bool bUpgradeStar) {
    const ManagerModel& capo = Capo();
    const ManagerCalculator& formulas = ManagerCalculator::instance();
    // The tooltip's text belongs to the level at which it was opened, so a redraw closes it. A
    // change of cigars does so too, as it also comes through here.
    TooltipSkillGO->SetActive(false);
    PriceUpgradeText->SetText(NumberFormat::Default(formulas.NextUpgradeCost(capo.Level)));
    LevelText->SetText(std::to_string(capo.Level) + "/" + std::to_string(capo.MaxLevel));
    IncomeMultiplierText->SetText("x" + NumberFormat::Default(formulas.GetIncomeMultiplier(capo)));
    FightPowerText->SetText(NumberFormat::Default(formulas.GetFightPower(capo)));
    HPText->SetText(NumberFormat::Default(formulas.GetHP(capo.Level, capo.Star, capo.RarityType)));
    ShowFigures(bUpgradeLevel, bUpgradeStar);
    Node& stars = GetNode().Find("StarsImage");
    CapoCard::ShowStars(stars, capo.Star, capo.MaxStar);
    // Picks the star just gained among five images that are used over again: star 5 shakes child
    // 4, star 6 shakes child 0. The flag implies a star of at least 1, so the index doesn't go
    // negative.
    if (bUpgradeStar) Tween::ShakeRotation(stars.GetChild((capo.Star - 1) % 5), 90, 2);
    // No evolve button where the table has no next star.
    const bool evolvable = capo.Unlocked && EvolveCalculator::instance().GetNextEvolve(capo) != nullptr;
    UpgradeStarButton->SetActive(evolvable);
    NotifyEvolveImage->SetActive(evolvable && capo.NotifyEvolve);
    CapoNumberText->SetText(std::to_string(capo.CapoNumber));
    ShowSkills(bUpgradeLevel);
    Button& upgrade = UpgradeGO->Get<Button>();
    upgrade.SetInteractable(CanUpgradeLevel());
    ShowWorking(bUpgradeLevel);
}

// Works out what the upgrade added by computing the figures again for the state one step back. The
// model already holds the new values: a capo now at level 12 with 3 stars is compared with level
// 11 and 3 stars after a level-up, or with level 12 and 2 stars after an evolution. This counts on
// one event standing for one step.
void UpgradeManagerUI::ShowFigures(bool bUpgradeLevel, bool bUpgradeStar) {
    if (!bUpgradeLevel && !bUpgradeStar) return;
    const ManagerModel& capo = Capo();
    const ManagerCalculator& formulas = ManagerCalculator::instance();
    const int level = capo.Level - (bUpgradeLevel ? 1 : 0);
    const auto star = static_cast<std::uint8_t>(capo.Star - (bUpgradeStar ? 1 : 0));
    ShowGain(IncomeMultiplierText,
             formulas.GetIncomeMultiplier(capo) - formulas.GetIncomeMultiplier(level, star, capo.RarityType));
    ShowGain(FightPowerText, formulas.GetFightPower(capo) - formulas.GetFightPower(level, star, capo.RarityType));
    ShowGain(HPText,
             formulas.GetHP(capo.Level, capo.Star, capo.RarityType) - formulas.GetHP(level, star, capo.RarityType));
    if (bUpgradeLevel) {
        // The glints of one level, not a lasting glow: an emitter left behind would sparkle on for good.
        Node& glints = Instantiate("Prefabs/Kit/Sparkles", GetNode().Find("UpgradeVFXPanel"));
        glints.SetName("UpgradeVFX");
        // The tween's step does nothing; it serves as a one-second clock whose end removes the
        // sparkles.
        Tween::Value(glints, UPGRADE_VFX_SECONDS, [](float) {}).OnComplete(&glints, [&glints] { glints.Destroy(); });
    }
}

// Floats the difference up from the figure it belongs to, as a child of that figure's node. The
// fade starts when the rise is complete and destroys the text at its own end, so repeated upgrades
// don't pile up old labels.
void UpgradeManagerUI::ShowGain(Text& figure, double gain) {
    Node& effect = Instantiate("Prefabs/Capos/GainText", figure.GetNode());
    effect.Get<Text>().SetText("+" + NumberFormat::Default(gain));
    Tween::MoveY(effect, effect.Position().y + GAIN_RISE, GAIN_SECONDS).OnComplete(&effect, [&effect] {
        Tween::Fade(effect, 0, GAIN_LINGER).OnComplete(&effect, [&effect] { effect.Destroy(); });
    });
}

// Fills the skill slots and, after a level-up, celebrates the skills that it changed. Slots beyond
// the capo's skills are hidden, so a capo with 2 skills leaves the third slot and those after it
// inactive.
void UpgradeManagerUI::ShowSkills(bool bUpgradeLevel) {
    const ManagerModel& capo = Capo();
    const ManagerCalculator& formulas = ManagerCalculator::instance();
    for (int i = 0; i < SkillsGO->ChildCount(); ++i) {
        Node& slot = SkillsGO->GetChild(i);
        const bool has = i < static_cast<int>(capo.Skills.size());
        slot.SetActive(has);
        if (!has) continue;
        const std::uint8_t skillId = capo.Skills[i];
        slot.Get<Image>().SetSprite("skill_" + std::to_string(skillId));
        // The calculator numbers skills from 1, while slots and the Skills list count from 0.
        const auto index = static_cast<std::uint8_t>(i + 1);
        const std::uint8_t level = formulas.GetLevelOfSkill(index, capo.Level, capo.RarityType);
        slot.Find("SkillLevelText").SetActive(level > 0);
        slot.Find<Text>("SkillLevelText").SetText("Lv." + std::to_string(level));
        slot.Find("Lock").SetActive(level == 0);
        // Compares the skill's level now with its level one capo level earlier. If capo level 10
        // raises a skill from 2 to 3, the popup is given 3 and shows 2 beside it; if it was 3 at
        // level 9 already, nothing pops up.
        if (!bUpgradeLevel || level == 0 || level == formulas.GetLevelOfSkill(index, capo.Level - 1, capo.RarityType)) {
            continue;
        }
        // The level is known to have changed here, so 1 means that the skill was locked until now.
        if (level == 1) {
            NewSkillUnlockUI::instance().SetInfo(skillId, capo.RarityType, capo.ManagerId);
        } else {
            SkillLevelUpUI::instance().SetInfo(skillId, level, capo.RarityType, capo.ManagerId);
        }
    }
}

void UpgradeManagerUI::ShowWorking(bool bUpgradeLevel) {
    const ManagerModel& capo = Capo();
    // An unowned capo counts as working nowhere; 0 hides the business part and ends the method
    // before any sprite is asked for.
    const int business = capo.Unlocked ? Manager.ManagerWorkingInBusiness() : 0;
    WorkingGO->SetActive(business > 0);
    if (business == 0) return;
    Image& building = WorkingGO->Find<Image>("WorkingBusinessImage");
    building.SetSprite("icon_building_" + std::to_string(business));
    // The building's picture is refreshed on each redraw, but the before-and-after board appears
    // for a level-up alone.
    if (!bUpgradeLevel) return;
    const BusinessCalculator& businesses = BusinessCalculator::instance();
    WorkingCashFromText->SetText(NumberFormat::Default(businesses.GetProfit(capo.ManagerId, capo.Level - 1)));
    WorkingCashToText->SetText(NumberFormat::Default(businesses.GetProfit(capo.ManagerId, capo.Level)));
    WorkingAutoText->SetText(businesses.HasAutomation(capo.ManagerId) ? "<color=#00FF00>ON</color>"
                                                                      : "<color=red>OFF</color>");
    WorkingBoardGO->SetActive(true);
    WorkingBoardGO->SetScale(ConstValue::INIT_BIG_SCALE_POPUP);
    Tween::Scale(WorkingBoardGO, 1, ConstValue::DURATION_SCALE_POPUP).SetEase(Ease::OutBack);
    // Only its own timer: the board's entrance runs as a routine too.
    workingBoardTimer_.Stop();
    // With the former timer stopped, a second level-up 1.5 seconds after the first keeps the board
    // up until 3.5 seconds. Left running, the old timer would hide it at 2.
    workingBoardTimer_ = Delay(WORKING_BOARD_SECONDS, [this] { WorkingBoardGO->SetActive(false); });
}

void UpgradeManagerUI::ShowTooltipSkill(std::uint8_t skillIndex) {
    PlayClick();
    const bool again = skillIndex == curTooltipSkill;
    // Another slot opens the tooltip in any case, and the same slot toggles it. The visibility is
    // checked as well as the index because UpdateUI hides the tooltip without resetting
    // curTooltipSkill; the next tap on that slot then opens it again.
    TooltipSkillGO->SetActive(!again || !TooltipSkillGO->IsActiveSelf());
    curTooltipSkill = skillIndex;
    if (!TooltipSkillGO->IsActiveSelf()) return;
    // Its own x, and a little under the middle of the slot tapped.
    const Node& slot = GetNode().Find("SkillsGO/Skill" + std::to_string(skillIndex + 1));
    TooltipSkillGO->SetScreenPosition({TooltipSkillGO->ScreenPosition().x, slot.ScreenPosition().y - TOOLTIP_DROP});
    const ManagerModel& capo = Capo();
    // SetInfo takes the index from 0 and adds the 1 itself. The at() call throws for a slot
    // without a skill; ShowSkills keeps such slots inactive.
    TooltipSkillGO->Get<TooltipSkillUI>().SetInfo(skillIndex, capo.Skills.at(skillIndex), capo.ManagerId, capo.Level,
                                                  capo.RarityType);
}

}  // namespace ostrel
