#pragma once

#include <string_view>

#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"

namespace ostrel {

// A short message that fades in, stays a second and fades out. The back key asks with it whether to quit.
class ToastManager : public Component, public Unique<ToastManager> {
public:
    // A new message replaces the one on show at once; the earlier one's fading out still comes on its own time.
    void ShowingToast(std::string_view content);

private:
    void OnCreate() override;
    void HiddenToast();

    Child<Text> txtContent{this, "ToastText"};
};

}  // namespace ostrel
