#pragma once

#include <string>

#include "engine/scene/Scene.h"

namespace ostrel {

class Image;
class Text;

// The loading screen. It lies over everything from the start, follows the steps of the load sequence with a text and
// a bar, and goes once the game stands. It is never shown again.
class LoadingPanelUI : public Component {
public:
    void LoadingData(const std::string& srt, float amount, float fDuration);
    void Hide();

private:
    void OnCreate() override;

    Child<Node> BackgroundGO{this, "Background"};
    Child<Node> MainGO{this, "Main"};
    Child<Text> LoadingText{this, "Main/LoadingText"};
    Child<Image> ProgressImage{this, "Main/Progress/Fill"};
};

}  // namespace ostrel
