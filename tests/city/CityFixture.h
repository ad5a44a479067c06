#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <string>

#include "backends/headless/HeadlessPlatform.h"
#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "game/city/BusinessHandler.h"
#include "game/city/BusinessManager.h"
#include "game/core/hub/GameHandler.h"
#include "game/core/state/PersistData.h"

namespace ostrel {

// A street without a screen: the saved game, and buildings that are bare handlers over its records, stepped in frames
// that the test chooses.
class CityFixture : public testing::Test {
protected:
    CityFixture() {
        // The state owner is switched off, so that it loads nothing by itself.
        Node& state = Root().CreateChild("State");
        state.SetActive(false);
        state.Add<PersistData>();
        Game().RankId = 1;
        BusinessManager::instance().SetBusinessPanel(Root().CreateChild("BusinessPanel"));
    }

    static Node& Root() { return Scene::instance().Root(); }
    static GameDataModel& Game() { return PersistData::instance().GameData; }
    static Node& Panel() { return *BusinessManager::instance().BusinessPanel; }

    // A business of slot id, with the prices of the formulas, at that level.
    BusinessModel& AddBusiness(int id, int businessId, int level, std::uint8_t type = 1) {
        BusinessModel& business = Game().Businesses.emplace_back();
        business.Id = id;
        business.BusinessId = businessId;
        business.BusinessType = type;
        business.BusinessLevel = level;
        business.BaseCost = 5;
        business.CostMultiplier = 1.1f;
        business.BaseProfit = 10;
        business.TimerInSeconds = 1;
        business.TimeCrunchRatio = 1;
        business.ProfitMultiplier = 1;
        business.AutoReqManagerLevel = 10;
        business.BuyCost = 100;
        return business;
    }
    // Its building, which starts on the next frame.
    BusinessHandler& Build(BusinessModel& business) {
        BusinessHandler& handler = Panel().CreateChild(business.Name).Add<BusinessHandler>();
        handler.BusinessInfo = &business;
        return handler;
    }
    ManagerModel& AddCapo(int id, std::uint8_t type, int level, std::vector<std::uint8_t> skills = {},
                          std::uint8_t target = 0) {
        ManagerModel& capo = Game().Managers[id];
        capo.ManagerId = id;
        capo.ManagerType = type;
        capo.Unlocked = true;
        capo.Level = level;
        capo.MaxLevel = 200;
        capo.RarityType = 1;
        capo.Star = 1;
        capo.BusinessTarget = target;
        capo.Skills = std::move(skills);
        return capo;
    }

    void Step(float seconds, int frames = 1) {
        for (int i = 0; i < frames; ++i) engine->Frame(seconds);
    }

    HeadlessPlatform platform;
    std::optional<Engine> engine{std::in_place, platform};
};

}  // namespace ostrel
