/*
 * Fills in the offer of contract points when the board is shown, and closes the board once the
 * purchase succeeds.
 */
#include "game/progress/ui/AlertAddContractPointUI.h"

#include "engine/ui/Text.h"
#include "game/core/config/ConstValue.h"
#include "game/core/framework/AudioManager.h"
#include "game/core/framework/Optimizer.h"
#include "game/core/hub/GameHandler.h"
#include "game/progress/ExclusiveContractController.h"

namespace ostrel {

OSTREL_COMPONENT(AlertAddContractPointUI);

void AlertAddContractPointUI::OnShow() {
    const int points = ConstValue::EXCLUSIVE_CONTRACT_MAX_POINT_PER_LEVEL;
    // Read once per showing, so the note, the price and the greying agree.
    const int cost = ExclusiveContractController::instance().GetDiamondCostAddContractPoint();
    GetNode().Find<Text>("AmountText").SetText("+" + std::to_string(points));
    GetNode()
        .Find<Text>("NoteText")
        .SetText(Optimizer::JoinString(KeyConfigText::lbl_jp_ec_add_gold_point, points, cost));
    GetNode().Find<Text>("PriceText").SetText(std::to_string(cost));
    GetNode().Find("YesButton").SetGrey(!GameHandler::instance().CanBuyDiamond(cost));
    Bind("YesButton", [this] {
        PlayClick();
        // BuyContractPoint has the last word, whatever the button looked like; if it returns
        // false, the board stays open.
        if (ExclusiveContractController::instance().BuyContractPoint()) Hide();
    });
}

}  // namespace ostrel
