#pragma once

#include <array>

#include "engine/scene/Scene.h"

namespace ostrel {

class NotifyMissionCompleteUI;

// Announces the missions that finish while the bar is out of view, up to four at a time.
class NotifyMissionCompletePanelUI : public Component {
public:
    // The notices on screen that still hold their places.
    int ShownCount() const;

private:
    void OnEnable() override;
    void HandleEventMissionComplete(int missionId);

    std::array<Handle<NotifyMissionCompleteUI>, 4> mPosStates;
};

}  // namespace ostrel
