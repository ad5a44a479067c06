#pragma once

#include <cstdint>

#include "engine/scene/Scene.h"
#include "game/safes/RevealQueue.h"

namespace ostrel {

class SafeOpenAnimationController;

// The high point of the game: a bought safe drops in, is tapped open and gives its capo, and every new capo, however it
// was won, is shown full size, falling in to its light. An opening in the shop also shows the small card of what it
// gave and ends on the board of all cards drawn; every reveal ends with the cards flying to the capo tab. It stands
// over every screen, and hears of grants while it is hidden.
class OpenSafeUI : public Component, public Unique<OpenSafeUI> {
public:
    void ShowOpenSafePanel(std::uint8_t safeType, bool bUseKey);
    void OpenSafeClick();
    void SkipOpenSafeClick();
    void AnimationOpenSafeDone();
    void UpdateResultOpenSafeUI(std::vector<int> pOpenManagerIds, std::vector<int> pNewManagerIds, bool hasShowResult);
    void ShowOpenCapoHasOwned(int capoId);
    void ShowNewCapoPanel(int index);
    void NewCapoConfirmClick(int index);
    void ShowResultCapoPanel();
    void HideResultCapoPanel();

private:
    void OnCreate() override;
    void Begin();
    void SetBackground(const std::string& sprite);
    Routine Entrance(int index);
    Routine DealResultCards();
    SafeOpenAnimationController* Animation() const;

    RevealQueue reveals_;
    std::uint8_t m_SafeType = 1;
    bool bUseKey = false;
    Vec2 capoRest_{}, lightRest_{};
};

}  // namespace ostrel
