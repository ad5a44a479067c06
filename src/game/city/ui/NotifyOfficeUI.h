#pragma once

#include "engine/scene/Scene.h"

namespace ostrel {

// The badge on the office's tab, on while anything in the office waits for the player. A locked tab keeps it to
// itself until it opens: a newcomer is not sent to a door that is shut.
class NotifyOfficeUI : public Component {
public:
    void Notify(bool bNotify);

private:
    void OnCreate() override;

    Child<Node> NotifyGO{this, "Badge"};
    bool bNotify_ = false;
};

}  // namespace ostrel
