#include "game/city/ui/NotifyOfficeUI.h"

#include "game/core/hub/GameHandler.h"

namespace ostrel {

OSTREL_COMPONENT(NotifyOfficeUI);

void NotifyOfficeUI::OnCreate() {
    WhileAlive(GameHandler::OnHandleNotifyOffice, [this](bool bNotify) { Notify(bNotify); });
}

}  // namespace ostrel
