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

namespace ostrel {

// The game on the shipped tables in a bare scene, loaded to its end: the state owner and the two nodes that hold
// the street, whose buildings and maps are bare.
class ShopGame : public testing::Test {
protected:
    ShopGame() {
        platform.Disk.SetResource("Prefabs/Building.xml",
                                  R"(<Node with="BusinessHandler"><Node name="Animation"/></Node>)");
        for (int id = 1; id <= 100; ++id) {
            platform.Disk.SetResource("Prefabs/Building/Building_" + std::to_string(id) + ".xml", "<Node/>");
            platform.Disk.SetResource("Prefabs/Map/Map" + std::to_string(id) + ".xml",
                                      R"(<Node><Node name="Tilemap"/></Node>)");
        }
    }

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
