#pragma once

#include "engine/runtime/Event.h"
#include "engine/scene/Scene.h"
#include "game/core/state/GameDataModel.h"
#include "game/fights/EFightType.h"

namespace ostrel {

// A capo in the fight's roster under the street: what the tile means. A tap seats him or takes him out of the line-up,
// which the fight keeps; every tile then redraws at once.
class CapoInSVHandler : public Component {
public:
    void CapoClick();
    // He left his seat some other way.
    void SetUnSelected();
    // After the fight has marked every tile from its line-up.
    static void UpdateSelectedCapo() { OnHandleTouchCapoEvent(); }

    const ManagerModel* ManagerInfo = nullptr;
    bool bSelected = false;
    EFightType g_FightType = FT_Null;

    static inline StaticEvent<> OnHandleTouchCapoEvent;
};

// The tile's face: the kit's capo card, his fight power, the mark of a seated capo and, in the world mode, his health
// and the mark of one who is down.
class CapoInSVUI : public Component {
public:
    // Makes the tile of a capo at the end of the list.
    static CapoInSVHandler& Create(Node& list, const ManagerModel& capo, EFightType fightType);

    void UpdateUI();

private:
    void OnEnable() override;
    void Fill();

    CapoInSVHandler* Manager = nullptr;
    Child<Node> CapoSelectedGO{this, "CapoSelectedGO"}, CapoDiedGO{this, "CapoDiedGO"};
};

}  // namespace ostrel
