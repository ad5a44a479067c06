#pragma once

#include <functional>
#include <string>

#include "game/core/framework/Board.h"

namespace ostrel {

// Offers the video income boost: a video adds two hours of double income, up to twelve. It shows one of three
// groups: before a boost, while it runs (with its countdown and the add button), and full.
class VideoBoostPanelUI : public Board, public Unique<VideoBoostPanelUI> {
private:
    void OnCreate() override;
    void OnShow() override;
    void Update() override;
    void Draw();
    void DrawTitle(const std::string& group, std::function<std::string()> title);
    void WatchVideo();

    int shownSeconds_ = -1;
};

}  // namespace ostrel
