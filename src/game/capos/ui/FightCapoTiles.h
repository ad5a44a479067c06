#pragma once

#include "engine/ui/Text.h"
#include "game/core/state/GameDataModel.h"
#include "game/fights/EFightType.h"

namespace ostrel {

// A capo in the fight screen's list, which a tap puts into the line-up or takes out of it. All tiles redraw together.
class CapoInSVHandler {
public:
    void CapoClick();
    void SetUnSelected();
    void UpdateSelectedCapo() { OnHandleTouchCapoEvent(); }

    static inline StaticEvent<> OnHandleTouchCapoEvent;

    ManagerModel* ManagerInfo = nullptr;
    bool bSelected = false;
    EFightType g_FightType = FT_Null;
};

class CapoInSVUI : public Component {
public:
    // The fight screen fills the handler first.
    CapoInSVHandler Manager;
    void UpdateUI();

private:
    void OnCreate() override;
    void OnEnable() override;
    void Start() override;
};

// A filled seat of the line-up; a tap unseats its capo.
class CapoInfoHandler {
public:
    void CapoClick() const;
    ManagerModel* ManagerInfo = nullptr;
};

class CapoInfoUI : public Component {
public:
    CapoInfoHandler Manager;

private:
    void OnCreate() override;
    void Start() override;
};

// A capo's fight power as the fights show it: raised by its boosters in the world mode, and truncated.
int ShownFightPower(const ManagerModel& capo, bool conquerTheWorld);

}  // namespace ostrel
