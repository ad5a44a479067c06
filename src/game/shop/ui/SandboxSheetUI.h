#pragma once

#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"

namespace ostrel {

// Draws what the stand-in store, video network and review sheet ask of a person: a test purchase sheet with Buy and
// Cancel, a test video with its seconds left that can be closed early, and a test review notice. It follows the
// platform's sandbox each frame, and stays empty on a device whose services are real.
class SandboxSheetUI : public Component, public Unique<SandboxSheetUI> {
private:
    void Start() override;
    void Update() override;

    // Looked up once: the sheet is followed every frame, and a lookup by path allocates.
    Child<Node> PurchaseSheet{this, "Purchase"}, VideoSheet{this, "Video"}, ReviewSheet{this, "Review"};
    Child<Text> ProductText{this, "Purchase/Frame/Sheet/ProductText"};
    Child<Text> SecondsText{this, "Video/SecondsText"};
};

}  // namespace ostrel
