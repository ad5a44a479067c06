/*
 * Fills one row of a business's capo list and runs its skill tooltip. SetInfo stores the capo's id
 * and redraws the whole row; UpdateNotifyUpgrade and the tooltip later look the capo up by that
 * id, so they read its current record. A tap on a skill icon arrives at ShowTooltipSkill with the
 * icon's index, and needs SetInfo to have run, since an id that the roster lacks has no record to
 * show.
 */
#include "game/capos/ui/AssignManagerItem.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/capos/ManagerCalculator.h"
#include "game/capos/SkillManager.h"
#include "game/capos/ui/CapoCard.h"
#include "game/core/config/ConstValue.h"
#include "game/core/framework/AudioManager.h"
#include "game/core/framework/NumberFormat.h"
#include "game/core/framework/Optimizer.h"

namespace ostrel {

OSTREL_COMPONENT(AssignManagerItem);

namespace {

// An icon's place here is also the index into the capo's Skills; the calculator's slot is one
// higher.
constexpr const char* SKILL_ICONS[] = {"Skills/Skill1", "Skills/Skill2", "Skills/Skill3"};

}  // namespace

void AssignManagerItem::OnCreate() {
    // The index is captured by value, because the loop variable is gone by the time of a tap.
    for (std::uint8_t index = 0; index < std::size(SKILL_ICONS); ++index) {
        Bind(SKILL_ICONS[index], [this, index] { ShowTooltipSkill(index); });
    }
}

void AssignManagerItem::SetInfo(int managerId, int businessId, std::uint8_t businessType, bool bWorking, bool bAutoOn,
                                bool bNotifyUpgrade) {
    const ManagerModel& capo = SavedGame().Managers.at(managerId);
    const ManagerCalculator& formulas = ManagerCalculator::instance();
    Node& item = GetNode();
    ManagerId = managerId;
    // 255 stands for no icon, as the real indices run from 0 to 2.
    curTooltipSkill = 255;
    CapoCard::Fill(item.Find("ManagerButton"), capo);
    item.Find<Text>("ManagerButton/LevelText")
        .SetText(Optimizer::JoinString("Lv.<color=white>", capo.Level, ConstValue::END_RICHTEXT));
    item.Find("Working").SetActive(bWorking);
    item.Find("NotifyUpgrade").SetActive(bNotifyUpgrade);
    item.Find<Text>("CapoNameText").SetText(capo.Name);
    item.Find<Text>("IncomeText").SetText("x" + NumberFormat::Default(formulas.GetIncomeMultiplier(capo)));
    item.Find<Text>("AutoText")
        .SetText(bAutoOn ? Optimizer::JoinString(ConstValue::GREEN_COLOR_RICHTEXT, "ON", ConstValue::END_RICHTEXT)
                         : Optimizer::JoinString(ConstValue::RED_COLOR_RICHTEXT, "OFF", ConstValue::END_RICHTEXT));
    item.Find("AutoImage").SetGrey(!bAutoOn);

    // A temporary business that carries just the two fields Suits reads, since the row is given a
    // kind and a type and no saved business.
    BusinessModel business;
    business.BusinessId = businessId;
    business.BusinessType = businessType;
    const bool suits = SkillManager::Suits(capo, business);
    // 1 means no cut: the capo does not suit the business, lacks the skill or has it still locked.
    // The time label is then hidden.
    const double cruncher = suits ? SkillManager::instance().GetDivisor(&capo, business, SID_TIME_CRUNCHER) : 1;
    Node& time = item.Find("ProductionTime");
    time.SetActive(cruncher != 1);
    // A value of 3 gives (1 - 1/3) * 100 = 66.67, shown as -67%.
    if (cruncher != 1)
        time.Find<Text>("ProductionTimeText").SetText("-" + std::to_string(ProductionTimeCut(cruncher)) + "%");

    // A capo kept for another business brings no skill here.
    item.Find("Skills").SetActive(capo.BusinessTarget == 0 || capo.BusinessTarget == businessId);
    for (std::size_t i = 0; i < std::size(SKILL_ICONS); ++i) {
        Node& icon = item.Find(SKILL_ICONS[i]);
        // Icons beyond the capo's skills get level 0, the same as a locked slot, and are hidden.
        // The loop then skips them, which also keeps the read of Skills[i] within its bounds.
        const std::uint8_t level = i < capo.Skills.size() ? formulas.GetLevelOfSkill(static_cast<std::uint8_t>(i + 1),
                                                                                     capo.Level, capo.RarityType)
                                                          : 0;
        icon.SetActive(level > 0);
        if (level == 0) continue;
        icon.Get<Image>().SetSprite("skill_" + std::to_string(capo.Skills[i]));
        icon.Find<Text>("SkillLevelText").SetText("Lv." + std::to_string(level));
    }
    item.Find("SkillTooltip").SetActive(false);
}

// An id that is not in the roster, such as the 0 before SetInfo, leaves the mark as it was.
void AssignManagerItem::UpdateNotifyUpgrade() {
    if (const ManagerModel* capo = SavedGame().Managers.Find(ManagerId)) {
        GetNode().Find("NotifyUpgrade").SetActive(ManagerCalculator::instance().CanUpgrade(*capo));
    }
}

void AssignManagerItem::ShowTooltipSkill(std::uint8_t skillIndex) {
    PlayClick();
    const ManagerModel& capo = SavedGame().Managers.at(ManagerId);
    Node& tooltip = GetNode().Find("SkillTooltip");
    // A tap on the icon whose tooltip is open closes it; any other tap opens it. With icon 0 open,
    // tapping 0 hides the tooltip and tapping 2 moves it there.
    tooltip.SetActive(skillIndex != curTooltipSkill || !tooltip.IsActiveSelf());
    // Stored after the comparison above; stored before it, a tap on another icon would pass for a
    // second tap on the same one.
    curTooltipSkill = skillIndex;
    if (!tooltip.IsActiveSelf() || skillIndex >= capo.Skills.size()) return;
    const Node& icon = GetNode().Find(SKILL_ICONS[skillIndex]);
    // Only x follows the icon; the tooltip keeps its own height on the screen.
    tooltip.SetScreenPosition({icon.ScreenPosition().x, tooltip.ScreenPosition().y});
    const std::uint8_t level = ManagerCalculator::instance().GetLevelOfSkill(static_cast<std::uint8_t>(skillIndex + 1),
                                                                             capo.Level, capo.RarityType);
    const SkillBase* skill = SkillManager::instance().GetSkill(capo.Skills[skillIndex]);
    // An unknown skill id shows an empty text, because GetSkill returns null for it.
    tooltip.Find<Text>("SkillTooltipText")
        .SetText(skill ? skill->GetContent(level, capo.RarityType, capo.ManagerId) : "");
}

}  // namespace ostrel
