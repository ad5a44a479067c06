/*
 * Previews the reward of the rank after the current one in up to three cells. MissionUI's event
 * picks one of two modes, and ShowBoard sets the button, the frame's height and the note to suit
 * before it fills the cells. The Go button closes the board and hands the move to MissionUI.
 */
#include "game/city/ui/PrestigeRewardUI.h"

#include <algorithm>

#include "engine/ui/Text.h"
#include "game/city/RankConfig.h"
#include "game/core/config/Config.h"
#include "game/core/framework/AudioManager.h"
#include "game/core/framework/LocalizeManager.h"
#include "game/core/hub/GameHandler.h"
#include "game/core/state/PersistData.h"
#include "game/progress/ui/MissionUI.h"
#include "game/safes/ui/RewardItemUI.h"

namespace ostrel {

OSTREL_COMPONENT(PrestigeRewardUI);

namespace {

// The foot of the board that holds the Go button, given up when the board only informs.
constexpr float GO_BAND = 190;

}  // namespace

void PrestigeRewardUI::OnCreate() {
    // Measured once, before ShowBoard can shrink the frame. Later heights start from this value,
    // so opening the board for information twice in a row does not take the band off twice.
    fullHeight_ = GetNode().Find("Frame").Size().y;
    WhileAlive(MissionUI::OnShowPrestigeReward,
               [this](bool bGoToNewStreet) { ShowBoard(bGoToNewStreet ? EShow::GoToNewStreet : EShow::ViewInfo); });
    Bind("GoButton", [this] {
        Hide();
        MissionUI::instance().GotoNewStreet();
    });
}

void PrestigeRewardUI::ShowBoard(EShow showState) {
    state_ = showState;
    Show();
    Node& root = GetNode();
    const std::vector<Node*> cells = {&root.Find("Reward1"), &root.Find("Reward2"), &root.Find("Reward3")};
    // Cells from an earlier showing are cleared first, since the code below may return early or
    // fill fewer of them.
    for (Node* cell : cells) cell->SetActive(false);
    const bool go = showState == EShow::GoToNewStreet;
    root.Find("GoButton").SetActive(go);
    Node& frame = root.Find("Frame");
    frame.SetSize({frame.Size().x, go ? fullHeight_ : fullHeight_ - GO_BAND});
    root.Find<Text>("NoteText").SetBuilder([go] {
        return Localize(go ? KeyConfigText::txt_current_street_and_cash : KeyConfigText::txt_you_need_to_finish);
    });

    // A player at rank 4 sees what rank 5 pays.
    const int rank = SavedGame().RankId + 1;
    const tagRewardConfig* row =
        Config::instance().FindReward(RankConfig::instance().GetPrestigeRewardId(static_cast<std::uint8_t>(rank)));
    // Without a reward row the board stays open with its note and no cells.
    if (!row) return;
    // Items beyond the third are not shown.
    const std::size_t count = std::min(row->RewardItemVec.size(), cells.size());
    for (std::size_t i = 0; i < count; ++i) {
        const tagItemOnce& item = row->RewardItemVec[i];
        // An unknown item leaves its cell hidden and the later ones do not move up: if the second
        // of three is missing, cells one and three show.
        if (!Config::instance().FindItem(item.ItemID)) continue;
        cells[i]->SetActive(true);
        cells[i]->Get<RewardItem_LUI>().SetInfo(item.ItemID, Config::instance().GetItemType(item.ItemID),
                                                GameHandler::instance().GetRewardValue(row->RewardType, item, rank),
                                                static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(count));
    }
}

void PrestigeRewardUI::HideBoard() {
    PlayClick();
    Hide();
}

}  // namespace ostrel
