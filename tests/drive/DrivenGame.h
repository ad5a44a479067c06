#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

#include "Driver.h"
#include "game/Game.h"
#include "game/GameProbe.h"

namespace ostrel {

// The whole game on the headless back ends, started in a data folder of its own, which goes when the test ends.
class DrivenGame {
public:
    // The folder's name takes the process's number too: the tests of one fixture run side by side.
    explicit DrivenGame(const std::string& name)
        : folder_(Emptied(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(getpid())))) {
        driver.Start();
    }
    ~DrivenGame() {
        driver.Finish();
        std::filesystem::remove_all(folder_);
    }

private:
    static std::filesystem::path Emptied(const std::filesystem::path& folder) {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        return folder;
    }
    static Driver::Options In(const std::filesystem::path& folder) {
        Driver::Options options;
        options.DataFolder = folder;
        return options;
    }

    const std::filesystem::path folder_;

public:
    Driver driver{In(folder_), {[](const DesktopSettings&) { StartGame(GameSettings{}); }}};
    const GameProbe probe = OstrelProbe();
};

}  // namespace ostrel
