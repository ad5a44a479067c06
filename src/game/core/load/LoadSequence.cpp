// The load sequence: the state owner's routine that runs once, when the scene starts. Each step waits for a later
// frame, so that the loading screen moves between them.

#include "engine/render/Sprite.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Random.h"
#include "game/capos/EvolveConfig.h"
#include "game/capos/ManagerConfig.h"
#include "game/city/BusinessConfig.h"
#include "game/city/BusinessManager.h"
#include "game/city/MapHandler.h"
#include "game/city/RankConfig.h"
#include "game/core/config/Config.h"
#include "game/core/config/ConstValue.h"
#include "game/core/framework/AudioManager.h"
#include "game/core/framework/TimeUtil.h"
#include "game/core/framework/Util.h"
#include "game/core/hub/GameHandler.h"
#include "game/core/hub/SceneMain.h"
#include "game/core/load/FillIn.h"
#include "game/core/state/OwedGrant.h"
#include "game/core/state/PersistData.h"
#include "game/core/state/SaveCheck.h"
#include "game/core/state/SaveFile.h"
#include "game/fights/CigarFightConfig.h"
#include "game/progress/DailyTaskManager.h"
#include "game/progress/ExclusiveContractConfig.h"
#include "game/progress/MissionConfig.h"
#include "game/progress/MissionManager.h"
#include "game/world/ConquerTheWorldConfig.h"
#include "game/world/ConquerTheWorldController.h"
#include "platform/Preferences.h"

namespace ostrel {

namespace {

constexpr float MIN_WAIT = 0.2f, MAX_WAIT = 0.4f;

}  // namespace

Routine PersistData::Load() {
    LoadXmlConfig();
    co_await WaitForEndOfFrame();

    LoadTextures();
    co_await Yielders::Get(Random::Range(MIN_WAIT, MAX_WAIT));

    fDuration = Random::Range(MIN_WAIT, MAX_WAIT);
    OnLoadingData("Loading ...", 0.2f, fDuration);
    co_await Yielders::Get(fDuration);

    LoadGameData();
    co_await NextFrame();

    AudioManager::instance().Init();
    SceneMain::instance().Init(GameData.TimeStamp);
    // The day is counted from here on: its check-in comes with the boards at the end, or with a save before then.
    OwedGrant checkIn;
    if (SceneMain::instance().bNewDay) {
        checkIn = OwedGrant([] {
            // A save between the saved currencies and the tasks: those of the day, as the end of loading has them.
            DailyTaskManager& tasks = DailyTaskManager::instance();
            if (tasks.GetTaskMap().empty()) tasks.LoadTask();
            GameHandler::instance().HandleDailyTaskEvent(DTET_Checkin, 0, 1.0);
        });
    }
    fDuration = Random::Range(MIN_WAIT, MAX_WAIT);
    OnLoadingData("Gathering Capos ...", 0.4f, fDuration);
    co_await Yielders::Get(fDuration);

    // The skills have started with the controllers, and the buildings start from the timers that this moves on.
    offline_ = PayOfflineIncome();
    BusinessManager& businesses = BusinessManager::instance();
    businesses.SetBusinessPanel(Scene::instance().Root().Find(businessPanelPath_));
    businesses.LoadBusinessesUI();
    fDuration = Random::Range(MIN_WAIT, MAX_WAIT);
    OnLoadingData("Counting dollar ...", 0.68f, fDuration);
    co_await Yielders::Get(fDuration);

    MapHandler& map = MapHandler::instance();
    map.SetMapPanel(Scene::instance().Root().Find(mapPanelPath_));
    map.LoadMap(GameData.RankId);
    fDuration = Random::Range(MIN_WAIT, MAX_WAIT);
    OnLoadingData("Entering street ...", 1.0f, fDuration);
    co_await Yielders::Get(fDuration);

    UpdateGameData();
    co_await WaitForEndOfFrame();

    SetNotifyEvolve();
    co_await WaitForEndOfFrame();

    MissionManager::instance().LoadMission(true);
    co_await WaitForEndOfFrame();

    DailyTaskManager::instance().LoadTask();
    co_await WaitForEndOfFrame();

    AudioManager::instance().PlayMusicStreet();
    co_await WaitForEndOfFrame();

    ConquerTheWorldController::instance().CheckUnlockNewContinent();
    OnLoadDataComplete();
    co_await Yielders::Get(fDuration);

    // One board at a time: the welcome-back board comes first, and the day's calendar waits in the queue until it
    // has closed.
    checkIn.Pay();
    const bool calendar =
        SceneMain::instance().bNewDay && GameData.RankId >= Config::instance().m_SystemConfig.RankActiveOffice;
    if (offline_.totalIdleAmount > 0) OnShowOfflineIncome(offline_);
    if (calendar) OnShowLoginCalendar();
    if (!saveNotice_.empty()) {
        Log::Developer(saveNotice_);
        OnShowSaveNotice(saveNotice_);
    }
}

void PersistData::LoadXmlConfig() {
    // The ranks look up the kinds of business; the tests read the tables through here too.
    ExclusiveContractConfig::instance().Init();
    BusinessConfig::instance().Init();
    ManagerConfig::instance().Init();
    Config::instance().Init();
    RankConfig::instance().Init();
    MissionConfig::instance().Init();
    EvolveConfig::instance().Init();
    CigarFightConfig::instance().Init();
    ConquerTheWorldConfig::instance().Init();
}

// Looking a sprite up fills the cache.
void PersistData::LoadTextures() { Sprites::Find({}); }

void PersistData::LoadGameData() {
    GameData = GameDataModel();
    if (LoadData) {
        // A save that died between its two files left a save newer than the preferences: when the backup is the
        // one that they were written with, the game goes on from that pair, whole.
        const std::string paired = Prefs().GetString(ConstKeyPrefs::SAVE_FINGERPRINT);
        const bool backupPaired = !paired.empty() && saveSlot_->BackupFingerprint() == paired;
        SaveSlot::Loaded loaded = saveSlot_->Load([&](const GameDataModel& game) -> std::optional<std::string> {
            if (std::optional<std::string> nonsense = FindNonsense(game)) return nonsense;
            if (backupPaired && Fingerprint(WriteSave(game)) != paired)
                return std::string("it is newer than the preferences");
            return std::nullopt;
        });
        saveNotice_ = std::move(loaded.notice);
        if (loaded.game) {
            GameData = std::move(*loaded.game);
            InitWhenUpdateNewVersion(GameData);
            bDataReady = true;
            return;
        }
    }
    CreateDefaultGameData();
    bDataReady = true;
}

void PersistData::CreateDefaultGameData() {
    Prefs().DeleteAll();
    GameData = NewGameRecords(CurrentRankId, TimeUtil::Now());
    AddMissingStash(GameData, Config::instance().m_Stashs);
    BusinessManager::instance().LoadBusinessFromConfig(GameData.RankId);
    AddMissingCapos(GameData, ManagerConfig::instance().m_Managers, BuildCapo);
    MissionManager::instance().CreateMissionFromFileConfig(GameData.RankId);
    DailyTaskManager::instance().RefreshDailyTask(GameData.DailyTaskDayId);
}

void PersistData::UpdateGameData() {
    // Whatever the controllers paid while they started is kept on top of the saved amounts.
    GameHandler& hub = GameHandler::instance();
    hub.SetCash(GameData.CurrentBalance + hub.CurrentCash);
    hub.SetCigar(GameData.CurrentCigar + hub.CurrentCigar);
    hub.SetDiamond(Util::SaturatingAdd(GameData.CurrentDiamond, hub.CurrentDiamond));
    currenciesLive_ = true;
    BusinessManager::instance().UpdateTotalProfitPerSecond();

    AddMissingStash(GameData, Config::instance().m_Stashs);
    if (const ItemInStashModel* shards = GameData.Stashs.Find(II_Shard_Legendary_Capo))
        GameHandler::OnNotifyStash(shards->Value >= ConstValueCapo::NUM_SHARD_OPEN_LEGENDARY_CAPO);
    AddMissingCapos(GameData, ManagerConfig::instance().m_Managers, BuildCapo);
    UpdateCigarFight(GameData, CigarFightConfig::instance().m_CigarFightConfig);
    UpdateBlackMarket(GameData, Config::instance().m_BlackMarkets);
    UpdateConquerTheWorld(GameData, ConquerTheWorldConfig::instance().g_ConquerTheWorldConfig);
}

}  // namespace ostrel
