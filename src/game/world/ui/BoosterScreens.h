#pragma once

#include <cstdint>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/framework/Board.h"
#include "game/world/tagBooster.h"

namespace ostrel {

// A booster's card: its frame and tier by rarity, its kind, and the business type or family that it reaches.
class ItemPickBoosterUI : public Component {
public:
    void SetInfo(const tagBooster& booster, std::uint8_t index, std::uint8_t maxIndex, bool choose);
    void Choose(bool choose);

    int BoosterId = 0;
    bool bChoose = false;

private:
    Child<Node> ChooseImage{this, "ChooseImage"};
};

// What a booster does, as its card and its row say it.
std::string BoosterDescription(const tagBooster& booster);

// Three boosters to pick one of, the middle one chosen to begin with. It closes only by the pick, and the back key
// does nothing while it is open: the pick is the player's to make.
class PickBoosterPanelUI : public Board, public Unique<PickBoosterPanelUI> {
public:
    void ChooseBooster(std::uint8_t index);
    void UpdateUI(std::uint8_t boosterId);
    void PickBooster();

private:
    void OnCreate() override;
    void OnShow() override;
    void OnHide() override;
    void Close() override {}

    Child<Node> ListBoosterTransf{this, "Cards"}, CaposTransf{this, "Capos"};
    Child<Text> BoosterName{this, "BoosterName"}, Des{this, "Des"}, NoteText{this, "NoteText"};
    std::uint8_t CurBoosterId = 0;
    float fullHeight_ = 0;  // Of the board with the field of capos.
};

// The boosters taken since midnight, in the order they were taken.
class BoosterPanelUI : public Board, public Unique<BoosterPanelUI> {
    void OnShow() override;
    void OnHide() override;

    Child<Node> ContentTransf{this, "List/Content"};
};

// A rewarded video for a pick of three of the strongest boosters, a few times a day.
class VideoBoosterPanelUI : public Board, public Unique<VideoBoosterPanelUI> {
public:
    void WatchVideo();

private:
    void OnCreate() override;
    void OnShow() override;
    static Routine WatchVideoDone();

    Child<Node> WatchVideoButton{this, "WatchVideoButton"};
};

}  // namespace ostrel
