#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "backends/headless/HeadlessPlatform.h"
#include "engine/Engine.h"
#include "game/Game.h"
#include "game/core/hub/GameHandler.h"
#include "game/core/state/PersistData.h"

namespace ostrel {

// The whole game on a machine in memory, started on whatever its disk holds, as a player's phone would start it.
class WholeGame {
public:
    static constexpr char SAVE[] = "/data/userData/data.dat";
    static constexpr char PREFERENCES[] = "/data/preferences.txt";

    WholeGame() { platform.Disk.CreateFolder("/data/userData"); }
    ~WholeGame() { engine.reset(); }

    void Start() {
        engine.emplace(platform);
        StartGame(GameSettings{});
    }
    // Until the game has loaded and its saved currencies are live; false when it never does.
    bool Load() {
        for (int frame = 0; frame < 600; ++frame) {
            Frames(1);
            if (PersistData::Exists() && PersistData::instance().bDataReady && PersistData::instance().CurrenciesLive())
                return true;
        }
        return false;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            platform.Time.Advance(0.1);
            engine->Frame(0.1f);
        }
    }
    // Quits, which saves, as closing the window does; returns the exit status.
    int Quit() {
        const int status = engine->Shutdown();
        engine.reset();
        return status;
    }
    // The process dies: nothing more is written.
    void Kill() { engine.reset(); }

    // What a player can count is a number, and not below zero.
    static void ExpectSoundCurrencies(const std::string& where) {
        const GameHandler& hub = GameHandler::instance();
        for (const double value : {hub.CurrentCash, hub.CurrentCigar, hub.CurrentProfitPerSecond}) {
            EXPECT_TRUE(std::isfinite(value) && value >= 0) << where << ": " << value;
        }
        EXPECT_GE(hub.CurrentDiamond, 0) << where;
    }

    HeadlessPlatform platform;
    std::optional<Engine> engine;
};

}  // namespace ostrel
