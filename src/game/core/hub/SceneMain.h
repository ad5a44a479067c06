#pragma once

#include <functional>

#include "engine/runtime/DateTime.h"
#include "engine/scene/Scene.h"

namespace ostrel {

// Starts the feature controllers and ticks them, each time in one fixed order, and notices a new calendar day.
class SceneMain : public Component, public Unique<SceneMain> {
public:
    // The time stamp is that of the last save.
    void Init(DateTime TimeStamp);
    static Routine DelayAction(float dTime, std::function<void()> callback);

    // Whether login rewards are waiting.
    static inline StaticEvent<bool> OnNotifyLoginCalendar;

    // Whether this is the first start of a calendar day.
    bool bNewDay = false;

    static constexpr int FRAMES_PER_SECOND = 60;

private:
    void Update() override;
    void CheckLoginCalendar();

    bool bUpdate = false;
};

}  // namespace ostrel
