#pragma once

#include <cstdint>

#include "engine/runtime/Routine.h"
#include "game/core/framework/Board.h"

namespace ostrel {

// Asks for a rating with five stars. Only five stars go on to the store's review sheet; any other answer closes the
// prompt. Nothing of the answer is kept or sent.
class RateAppPanelUI : public Board, public Unique<RateAppPanelUI> {
public:
    void Rate(std::uint8_t starIndex);

    std::uint8_t starNum = 0;

private:
    void OnCreate() override;
    void OnShow() override;
    void Reset();
    Routine Process(float delay);
};

}  // namespace ostrel
