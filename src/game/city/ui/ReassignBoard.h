#pragma once

#include <functional>

#include "game/core/framework/Board.h"

namespace ostrel {

// Asks before a capo leaves the business that he runs for another: his card between the two businesses.
class ReassignBoard : public Board, public Unique<ReassignBoard> {
public:
    void Ask(int managerId, int businessSource, int businessDes, std::function<void()> yes);

private:
    void OnCreate() override;

    std::function<void()> yes_;
};

}  // namespace ostrel
