#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/scene/Scene.h"
#include "game/core/load/OfflineIncome.h"
#include "game/core/state/GameDataModel.h"
#include "game/core/state/SaveSlot.h"

namespace ostrel {

// Owns the saved game. It loads the game step by step when the scene starts, and saves it when the application goes to
// the background or quits.
//
// Attributes: loadData (false wipes the save at every start); rank (of a new player); businessPanel and mapPanel (the
// paths from the scene's root of the nodes that hold the buildings and the street's map).
class PersistData : public Component, public Unique<PersistData> {
public:
    // Null when there is no such capo.
    ManagerModel* GetManager(int managerId) { return GameData.Managers.Find(managerId); }
    int GetTotalCapoUnlock() const;
    int GetTotalCapo() const { return static_cast<int>(GameData.Managers.size()); }
    void SetNotifyEvolve();

    // Pays what is owed, then writes the game and the preferences. Until the saved currencies are live it writes
    // nothing. A failure is reported in one line and returns false.
    bool Save();
    // Writes the preferences alone, on the same terms.
    bool SavePreferences();

    static inline StaticEvent<const std::string& /*text*/, float /*progress*/, float /*seconds*/> OnLoadingData;
    static inline StaticEvent<> OnLoadDataComplete;
    // After a save that has written the whole game.
    static inline StaticEvent<> OnSaved;
    // The last things that loading asks of the screens, in this order.
    static inline StaticEvent<> OnShowLoginCalendar;
    static inline StaticEvent<const OfflineIncome&> OnShowOfflineIncome;
    static inline StaticEvent<const std::string& /*English text*/> OnShowSaveNotice;

    GameDataModel GameData;
    std::string GameFilePath, GameFileName;
    bool LoadData = true;
    bool CheatResource = false;
    std::uint8_t CurrentRankId = 1;
    bool bDataReady = false;
    // From here on a save writes the game: the saved currencies are in the hub.
    bool CurrenciesLive() const { return currenciesLive_; }

private:
    void Configure(Attributes& attributes) override;
    // The first time that it is switched on, it comes alive: a state owner left switched off loads nothing.
    void OnEnable() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // The load sequence and its steps are in core/load.
    Routine Load();
    void LoadXmlConfig();
    void LoadTextures();
    void LoadGameData();
    void CreateDefaultGameData();
    void UpdateGameData();
    void CollectDataToSave();

    std::optional<SaveSlot> saveSlot_;
    std::string saveNotice_;
    std::string businessPanelPath_ = "Main/Street/BusinessPanel", mapPanelPath_ = "Main/Street/MapPanel";
    OfflineIncome offline_;
    float fDuration = 0;
    bool alive_ = false;
    bool gamePaused = false;
    bool currenciesLive_ = false;
};

inline GameDataModel& SavedGame() { return PersistData::instance().GameData; }

}  // namespace ostrel
