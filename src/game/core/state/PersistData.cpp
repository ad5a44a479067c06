#include "game/core/state/PersistData.h"

#include <algorithm>

#include "engine/runtime/Application.h"
#include "game/Game.h"
#include "game/capos/EvolveCalculator.h"
#include "game/core/config/ConstKeyPrefs.h"
#include "game/core/framework/TimeUtil.h"
#include "game/core/hub/GameHandler.h"
#include "game/core/hub/SceneMain.h"
#include "game/core/state/OwedGrant.h"
#include "platform/Files.h"
#include "platform/Preferences.h"

namespace ostrel {

OSTREL_COMPONENT(PersistData);

int PersistData::GetTotalCapoUnlock() const {
    const auto& capos = instance().GameData.Managers;
    return static_cast<int>(std::ranges::count_if(capos, [](const auto& entry) { return entry.second.Unlocked; }));
}

void PersistData::SetNotifyEvolve() { EvolveCalculator::instance().SetNotifyEvolve(); }

void PersistData::Configure(Attributes& attributes) {
    attributes.Read("loadData", LoadData);
    if (int rank = CurrentRankId; attributes.Read("rank", rank)) {
        if (rank < 1 || rank > 255) attributes.Fail("rank must lie from 1 to 255");
        CurrentRankId = static_cast<std::uint8_t>(rank);
    }
    attributes.Read("businessPanel", businessPanelPath_);
    attributes.Read("mapPanel", mapPanelPath_);
}

void PersistData::OnEnable() {
    if (std::exchange(alive_, true)) return;
    bDataReady = false;
    Files& files = *Application::GetPlatform().files;
    GameFilePath = files.DataFolder() + "/userData";
    GameFileName = "/data.dat";
    if (!LoadData) {
        try {
            files.Remove(GameFilePath);
        } catch (const FileError& error) {
            Log::Error(error.what());
        }
    }
    if (&instance() != this) {
        GetNode().Destroy();
        return;
    }
    CheatResource = GameSettings::instance().Developer;
    saveSlot_.emplace(files, GameFilePath + "/" + GameFileName);
    // The platform's monotonic clock needs no component: the game clock reads it.
    GetNode().Add<SceneMain>();
    GetNode().Add<TimeUtil>();
}

void PersistData::Start() {
    if (&instance() == this) StartRoutine(Load());
}

void PersistData::CollectDataToSave() {
    GameData.TimeStamp = TimeUtil::Now();
    GameData.CigarFight.TimeStamp = TimeUtil::Now();
    const GameHandler& hub = GameHandler::instance();
    GameData.CurrentBalance = hub.CurrentCash;
    GameData.CurrentCigar = hub.CurrentCigar;
    GameData.CurrentDiamond = hub.CurrentDiamond;
    // Missions and daily tasks count straight into their records, so there is nothing of theirs to copy.
}

bool PersistData::Save() {
    // Before the saved currencies are live, the state in memory is not yet the whole game: the file stays as it is.
    if (!currenciesLive_ || !saveSlot_) return true;
    OwedGrant::PayAll();
    CollectDataToSave();
    try {
        Application::GetPlatform().files->CreateFolder(GameFilePath);
        Prefs().SetString(ConstKeyPrefs::SAVE_FINGERPRINT, saveSlot_->Write(GameData));
    } catch (const FileError& error) {
        // The preferences stay with the save on the disk, which is the one before.
        Log::Error(error.what());
        return false;
    }
    const bool saved = SavePreferences();
    if (saved) OnSaved();
    return saved;
}

bool PersistData::SavePreferences() {
    if (!currenciesLive_) return true;
    try {
        Prefs().Save();
        return true;
    } catch (const FileError& error) {
        Log::Error(error.what());
        return false;
    }
}

void PersistData::OnApplicationPause(bool paused) {
    if (paused && !gamePaused) {
        gamePaused = true;
        Save();
    } else if (!paused) {
        gamePaused = false;
    }
}

void PersistData::OnApplicationQuit() {
    if (&instance() != this) return;
    if (!Save()) Application::SetExitStatus(1);
}

}  // namespace ostrel
