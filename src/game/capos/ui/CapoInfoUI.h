#pragma once

#include "engine/scene/Scene.h"
#include "game/core/state/GameDataModel.h"

namespace ostrel {

// A seated capo on the fight's line-up board: what the tile means. A tap takes him out of his seat.
class CapoInfoHandler : public Component {
public:
    void CapoClick();

    const ManagerModel* ManagerInfo = nullptr;
};

// The seat tile's face: his round portrait and his fight power, raised by his boosters in a world fight. The board
// may let the tile be dragged to another seat as well.
class CapoInfoUI : public Component {
public:
    // Makes the tile of a capo in a seat's cell, named after him.
    static CapoInfoHandler& Create(Node& cell, const ManagerModel& capo);

private:
    void OnEnable() override;
    void Fill();

    CapoInfoHandler* Manager = nullptr;
};

}  // namespace ostrel
