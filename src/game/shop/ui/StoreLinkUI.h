#pragma once

#include "engine/scene/Scene.h"

namespace ostrel {

// Answers the purchases that screens of other features ask for by event (the contract's premium track) through the
// store gateway, so that those screens need not know it.
class StoreLinkUI : public Component, public Unique<StoreLinkUI> {
private:
    void OnCreate() override;
};

}  // namespace ostrel
