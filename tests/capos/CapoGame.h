#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "Roster.h"
#include "backends/headless/HeadlessPlatform.h"
#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "game/capos/FamilyCollectionController.h"
#include "game/capos/ManagerCalculator.h"
#include "game/core/hub/GameHandler.h"
#include "game/core/state/PersistData.h"

namespace ostrel {

// A saved game with capos and nothing else loaded: no street, no missions, an empty evolution table.
class CapoGame : public testing::Test {
protected:
    CapoGame() {
        // The state owner is switched off, so that it loads nothing by itself.
        Node& state = Scene::instance().Root().CreateChild("State");
        state.SetActive(false);
        state.Add<PersistData>();
        SavedGame().RankId = 1;
        FamilyCollectionController::instance().Init();
    }

    // Of the type and family numbered as its rarity.
    static ManagerModel& AddCapo(int id, std::uint8_t rarity, int cards = 0, bool owned = true) {
        return ostrel::AddCapo(SavedGame().Managers, id, rarity, rarity, rarity, cards, owned);
    }
    static GameHandler& Hub() { return GameHandler::instance(); }

    HeadlessPlatform platform;
    std::optional<Engine> engine{std::in_place, platform};
};

}  // namespace ostrel
