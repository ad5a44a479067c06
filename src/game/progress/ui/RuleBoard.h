#pragma once

#include <string>

#include "game/core/framework/Board.h"

namespace ostrel {

// Explains the rules of the contract or the calendar.
class RuleBoard : public Board, public Unique<RuleBoard> {
public:
    void ShowRule(const std::string& rule);
};

}  // namespace ostrel
