#pragma once

#include <string>

#include "game/core/config/ConstValue.h"
#include "game/core/framework/Optimizer.h"

// The texts of the "how to play" boards, in the current language.
namespace ostrel::ConstValueString {

inline std::string RULE_EXCLUSIVE_CONTRACT() {
    return Optimizer::JoinString(Localize(KeyConfigText::RULE_EXCLUSIVE_CONTRACT_1),
                                 ConstValue::EXCLUSIVE_CONTRACT_MAX_POINT_PER_LEVEL,
                                 Localize(KeyConfigText::RULE_EXCLUSIVE_CONTRACT_2));
}
inline std::string RULE_LOGIN_CALENDAR() { return Localize(KeyConfigText::RULE_LOGIN_CALENDAR); }
inline std::string RULE_CONQUER_THE_WORLD() { return Localize(KeyConfigText::RULE_CONQUER_THE_WORLD); }

}  // namespace ostrel::ConstValueString
