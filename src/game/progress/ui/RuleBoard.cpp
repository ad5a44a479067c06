/*
 * Puts the given rule into the board's label and opens the board with a click.
 */
#include "game/progress/ui/RuleBoard.h"

#include "engine/ui/Text.h"
#include "game/core/framework/AudioManager.h"

namespace ostrel {

OSTREL_COMPONENT(RuleBoard);

void RuleBoard::ShowRule(const std::string& rule) {
    PlayClick();
    GetNode().Find<Text>("RuleText").SetText(rule);
    Show();
}

}  // namespace ostrel
