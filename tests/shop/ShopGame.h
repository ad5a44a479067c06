#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <string>

#include "backends/headless/HeadlessPlatform.h"
#include "engine/Engine.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Scene.h"
#include "game/core/hub/GameHandler.h"
#include "game/core/state/PersistData.h"
#include "support/BareStreet.h"

namespace ostrel {

// The game on the shipped tables in a bare scene, loaded to its end: the state owner and the two nodes that hold
// the street, whose buildings and maps are bare.
class ShopGame : public testing::Test {
protected:
    ShopGame() { UseBareStreet(platform.Disk); }

    void Start() {
        engine.emplace(platform);
        Node& main = Scene::instance().Root().CreateChild("Main");
        Node& street = main.CreateChild("Street");
        street.CreateChild("BusinessPanel");
        street.CreateChild("MapPanel");
        platform.Disk.SetResource("Prefabs/Owner.xml", "<PersistData/>");
        Instantiate("Prefabs/Owner", main);
    }
    void Load() {
        for (int frame = 0; frame < 300 && !PersistData::instance().CurrenciesLive(); ++frame) Frames(1);
        ASSERT_TRUE(PersistData::instance().CurrenciesLive());
        Frames(10);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            platform.Time.Advance(0.1);
            engine->Frame(0.1f);
        }
    }

    static GameHandler& Hub() { return GameHandler::instance(); }

    HeadlessPlatform platform;
    std::optional<Engine> engine;
};

}  // namespace ostrel
