#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <string>

#include "backends/headless/HeadlessPlatform.h"
#include "engine/Engine.h"
#include "engine/scene/Scene.h"

namespace ostrel {

// An engine on a machine in memory, stepped in frames of a tenth of a second.
class HubFixture : public testing::Test {
protected:
    Node& Root() { return Scene::instance().Root(); }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            platform.Time.Advance(FRAME);
            engine->Frame(FRAME);
        }
    }
    void SetTable(const std::string& name, const std::string& xml) {
        platform.Disk.SetResource("XmlConfigs/" + name + ".xml", xml);
    }

    static constexpr float FRAME = 0.1f;
    HeadlessPlatform platform;
    std::optional<Engine> engine{std::in_place, platform};
};

}  // namespace ostrel
