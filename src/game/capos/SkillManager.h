#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "engine/runtime/Singleton.h"
#include "game/capos/SkillBase.h"
#include "game/core/state/GameDataModel.h"

namespace ostrel {

// Holds the skills, and says what a capo's are worth in a business.
class SkillManager : public Singleton<SkillManager> {
public:
    void Init();
    // Null for an unknown id.
    const SkillBase* GetSkill(std::uint8_t SkillId) const;

    // Whether the capo's skills work in that business: it names the business's kind, or names none and is of its type.
    // Its income multiplier works anywhere.
    static bool Suits(const ManagerModel& capo, const BusinessModel& business);
    // Empty when there is no capo, when it does not suit the business, or when it lacks the skill.
    std::optional<double> FindFactor(const ManagerModel* capo, const BusinessModel& business, ESkillID skill) const;
    // The same, with 1 for none.
    double GetFactor(const ManagerModel* capo, const BusinessModel& business, ESkillID skill) const;
    // The factor of a skill that divides, which is never 0.
    double GetDivisor(const ManagerModel* capo, const BusinessModel& business, ESkillID skill) const;

private:
    std::map<std::uint8_t, SkillBase> m_ActiveSkillMap;
};

}  // namespace ostrel
