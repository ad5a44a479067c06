/*
 * Shows the rating prompt when MissionManager asks for it. One tap on a star fixes the answer, and
 * Process() then waits briefly, asks the store for a review if all five were given, and closes the
 * board.
 */
#include "game/shop/ui/RateAppPanelUI.h"

#include <string>

#include "engine/ui/Button.h"
#include "game/progress/MissionManager.h"
#include "game/shop/StoreReviewService.h"

namespace ostrel {

OSTREL_COMPONENT(RateAppPanelUI);

namespace {

constexpr int STARS = 5;

}  // namespace

void RateAppPanelUI::OnCreate() {
    // Bound for the component's life, since the request arrives while the board is hidden.
    WhileAlive(MissionManager::OnAskForRating, [this] { Show(); });
}

void RateAppPanelUI::OnShow() {
    for (int i = 0; i < STARS; ++i)
        Bind("Stars/Star" + std::to_string(i), [this, i] { Rate(static_cast<std::uint8_t>(i)); });
    Reset();
}

void RateAppPanelUI::Reset() {
    starNum = 0;
    for (int i = 0; i < STARS; ++i) {
        Node& star = GetNode().Find("Stars/Star" + std::to_string(i));
        star.Find("On").SetActive(false);
        star.Get<Button>().SetInteractable(true);
    }
}

void RateAppPanelUI::Rate(std::uint8_t starIndex) {
    for (int i = 0; i < STARS; ++i) {
        Node& star = GetNode().Find("Stars/Star" + std::to_string(i));
        star.Find("On").SetActive(i <= starIndex);
        // Locks the stars after the first answer; Reset() frees them at the next showing.
        star.Get<Button>().SetInteractable(false);
    }
    // Index 3 lights four stars, sets 4 and waits 2 seconds. Index 4 sets 5 and waits only 0.1.
    starNum = starIndex + 1;
    StartRoutine(Process(starIndex == STARS - 1 ? 0.1f : 2));
}

Routine RateAppPanelUI::Process(float delay) {
    co_await Yielders::Get(delay);
    // Closing stops this routine, so the store is asked first.
    if (starNum == STARS) StoreReviewService::Instance().Rate();
    Hide();
}

}  // namespace ostrel
