#pragma once

#include <cstdint>
#include <string>

#include "game/core/config/KeyConfigText.h"

namespace ostrel {

enum ESkillID : int { SID_NULL, SID_INCREASE_INCOME, SID_INVESTOR, SID_TIME_CRUNCHER };

// A business skill. All are worth the same at a level, and differ in their texts and in what the value acts on.
class SkillBase {
public:
    SkillBase(KeyConfigText title, KeyConfigText content) : title_(title), content_(content) {}

    std::string GetTitle() const;
    std::string GetContent(std::uint8_t LevelSkill, std::uint8_t RarityCapo, int CapoId) const;
    // 1 while the skill is locked; the same for every skill.
    static double GetValue(std::uint8_t LevelSkill, std::uint8_t RarityCapo) {
        if (LevelSkill == 0) return 1;
        switch (RarityCapo) {
            case 1: return LevelSkill + 1;
            case 2: return LevelSkill + 2;
            case 3: return LevelSkill + 4;
            default: return 0;
        }
    }

private:
    KeyConfigText title_, content_;
};

// Multiplies the profit of a cycle.
struct SkillIncreaseIncome : SkillBase {
    SkillIncreaseIncome() : SkillBase(KeyConfigText::lbl_manager, KeyConfigText::lbl_jp_skill_increase_income) {}
};

// Divides the price of levels.
struct SkillInvestor : SkillBase {
    SkillInvestor() : SkillBase(KeyConfigText::lbl_investor, KeyConfigText::lbl_jp_skill_reduce_upgrade_cost) {}
};

// Divides the length of a cycle.
struct SkillTimeCruncher : SkillBase {
    SkillTimeCruncher()
        : SkillBase(KeyConfigText::lbl_time_cruncher, KeyConfigText::lbl_jp_skill_accelerate_production_time) {}
};

}  // namespace ostrel
