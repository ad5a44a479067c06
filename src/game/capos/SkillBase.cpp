/*
 * Builds a skill's texts: a localized title, and a content text joined with two coloured values,
 * first the skill's number and then its business.
 */
#include "game/capos/SkillBase.h"

#include "game/capos/ManagerCalculator.h"
#include "game/core/config/ConstValue.h"
#include "game/core/framework/Optimizer.h"

namespace ostrel {

std::string SkillBase::GetTitle() const { return Localize(title_); }

// Level 3 at rarity 2 shows 5; a locked skill, level 0, shows 1.
std::string SkillBase::GetContent(std::uint8_t LevelSkill, std::uint8_t RarityCapo, int CapoId) const {
    const auto highlight = [](const std::string& text) {
        return ConstValueCapo::BENEFIT_BUSI_COLOR + text + ConstValueCapo::END_RICHTEXT;
    };
    return Optimizer::JoinString(content_, highlight(NumberFormat::Plain(GetValue(LevelSkill, RarityCapo))),
                                 highlight(ManagerCalculator::instance().GetBusinessTargetName(CapoId)));
}

}  // namespace ostrel
