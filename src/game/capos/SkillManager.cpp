/*
 * Keeps one entry per skill id and works out what a capo's skill is worth in a business.
 * GetDivisor builds on GetFactor, and that on FindFactor, which takes the slot's level from
 * ManagerCalculator and turns it into a value. The map serves GetSkill alone, so Init has to run
 * before that is asked, while the factors do not depend on it.
 */
#include "game/capos/SkillManager.h"

#include <algorithm>

#include "game/capos/ManagerCalculator.h"

namespace ostrel {

void SkillManager::Init() {
    m_ActiveSkillMap.clear();
    // The map stores plain SkillBase values, which keep the two text keys, and those are all that
    // a derived skill sets.
    m_ActiveSkillMap.emplace(SID_INCREASE_INCOME, SkillIncreaseIncome());
    m_ActiveSkillMap.emplace(SID_INVESTOR, SkillInvestor());
    m_ActiveSkillMap.emplace(SID_TIME_CRUNCHER, SkillTimeCruncher());
}

const SkillBase* SkillManager::GetSkill(std::uint8_t SkillId) const {
    const auto found = m_ActiveSkillMap.find(SkillId);
    return found == m_ActiveSkillMap.end() ? nullptr : &found->second;
}

bool SkillManager::Suits(const ManagerModel& capo, const BusinessModel& business) {
    return capo.BusinessTarget == business.BusinessId ||
           (capo.BusinessTarget == 0 && capo.ManagerType == business.BusinessType);
}

std::optional<double> SkillManager::FindFactor(const ManagerModel* capo, const BusinessModel& business,
                                               ESkillID skill) const {
    if (!capo || !Suits(*capo, business)) return std::nullopt;
    // A second slot with the same skill counts for nothing.
    const auto slot = std::ranges::find(capo->Skills, skill);
    if (slot == capo->Skills.end()) return std::nullopt;
    // Slots count from 1, so the skill at index 0 is slot 1.
    const auto skillIndex = static_cast<std::uint8_t>(slot - capo->Skills.begin() + 1);
    const std::uint8_t level = ManagerCalculator::instance().GetLevelOfSkill(skillIndex, capo->Level, capo->RarityType);
    return SkillBase::GetValue(level, capo->RarityType);
}

double SkillManager::GetFactor(const ManagerModel* capo, const BusinessModel& business, ESkillID skill) const {
    return FindFactor(capo, business, skill).value_or(1);
}

double SkillManager::GetDivisor(const ManagerModel* capo, const BusinessModel& business, ESkillID skill) const {
    const double factor = GetFactor(capo, business, skill);
    // The value is 0 for a rarity outside 1 to 3; 1 takes its place so that callers can divide by
    // it.
    return factor == 0 ? 1 : factor;
}

}  // namespace ostrel
