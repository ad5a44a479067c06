#pragma once

#include "engine/scene/Scene.h"

namespace ostrel {

// The badge on the office's tab, on while anything in the office waits for the player.
class NotifyOfficeUI : public Component {
public:
    void Notify(bool bNotify) { NotifyGO->SetActive(bNotify); }

private:
    void OnCreate() override;

    Child<Node> NotifyGO{this, "Badge"};
};

}  // namespace ostrel
