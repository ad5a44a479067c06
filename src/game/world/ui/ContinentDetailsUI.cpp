/*
 * Draws a continent's picture with its fights, and the board of the fight that comes next. Both
 * boards join two sources: the fixed tables of ConquerTheWorldConfig and the saved ContinentModel,
 * whose FightId is the current fight. DetailContinentPanelUI builds a PointFightUI for each row of
 * the fight table, and only the current point gets a click handler, which leads through
 * ShowEnemies to DetailEnemyPanelUI. The button on that board calls back into BeginFight, which
 * hides both boards before it starts the fight.
 */
#include "game/world/ui/ContinentDetailsUI.h"

#include <array>

#include "engine/scene/Prefab.h"
#include "engine/tween/Tween.h"
#include "game/core/framework/AudioManager.h"
#include "game/core/state/PersistData.h"
#include "game/fights/EnemyCalculator.h"
#include "game/fights/FightHandler.h"
#include "game/fights/LaneBattle.h"
#include "game/fights/ui/EnemyInfoUI.h"
#include "game/fights/ui/FightBoards.h"
#include "game/world/ConquerTheWorldConfig.h"
#include "game/world/ConquerTheWorldController.h"
#include "game/world/ui/WorldMapUI.h"

namespace ostrel {

OSTREL_COMPONENT(PointFightUI);
OSTREL_COMPONENT(DetailContinentPanelUI);
OSTREL_COMPONENT(DetailEnemyPanelUI);

namespace {

const tagConquerTheWorldFightMap& Table() { return ConquerTheWorldConfig::instance().g_ConquerTheWorldConfig; }

// The picture of a continent by its id, before and after its conquest.
constexpr std::array<std::array<const char*, 2>, 7> PICTURES{{{"Africa_1", "Africa_2"},
                                                              {"Oceanian_1", "Oceanian_2"},
                                                              {"Asia_1", "Asia_2"},
                                                              {"Europe_1", "Europe_2"},
                                                              {"SouthAmerica_1", "SouthAmerica_2"},
                                                              {"NorthAmerica_1", "NorthAmerica_2"},
                                                              {"Super_Continent_1", "Super_Continent_2"}}};

}  // namespace

// --- A fight point

void PointFightUI::SetInfo(int fightId, int curFightId) {
    // The comparisons exclude each other, so exactly one marker is on: with curFightId 4, fight 3
    // is done, 4 is being fought and 5 is locked. A curFightId of 0, which LoadMap passes when
    // there is no saved model, locks every id from 1 up.
    LockGO->SetActive(curFightId < fightId);
    DoneGO->SetActive(fightId < curFightId);
    FightingGO->SetActive(fightId == curFightId);
    DoneIDText->SetText(std::to_string(fightId));
    FightingIDText->SetText(std::to_string(curFightId));
    if (fightId == curFightId) PulseFightMarker(*FightingImage);
}

// --- The continent

void DetailContinentPanelUI::Show(int continentId) {
    // Stored before LoadMap runs, because LoadMap reads the member instead of taking an argument,
    // and so does ShowEnemies when a point is clicked later.
    curContinentId = continentId;
    Board::Show();
    if (const auto name = Table().m_MapContinentName.find(continentId); name != Table().m_MapContinentName.end())
        SetTitle(name->second);
    LoadMap();
}

void DetailContinentPanelUI::LoadMap() {
    const ContinentModel* continent = SavedGame().ConquerTheWorldData.Continents.Find(curContinentId);
    const bool conquered = continent && continent->IsColony;
    // Ids start at 1 and PICTURES at 0, so the test keeps the lookup in bounds: continent 3 once
    // conquered gives PICTURES[2][1], "Asia_2". Another id leaves the sprite as it was.
    if (curContinentId >= 1 && curContinentId <= 7)
        ContinentImage->SetSprite(PICTURES[curContinentId - 1][conquered ? 1 : 0]);
    // Clearing here as well as in OnHide keeps a second Show without a Hide in between from
    // stacking new points on the old ones.
    PointsTransf->DestroyChildren();
    const auto fights = Table().m_FightMap.find(curContinentId);
    if (fights == Table().m_FightMap.end()) return;
    const int cur = continent ? continent->FightId : 0;
    for (const auto& [fightId, fight] : fights->second) {
        Node& point = Instantiate("Prefabs/World/FightPoint", *PointsTransf);
        point.SetName("Fight" + std::to_string(fightId));
        point.SetPosition({fight.PosUIX, fight.PosUIY});
        point.Get<PointFightUI>().SetInfo(fightId, cur);
        if (fightId == cur) point.Find<Button>("FightingButton").OnClick(this, [this] { ShowEnemies(); });
    }
}

void DetailContinentPanelUI::ShowEnemies() {
    const ContinentModel* continent = SavedGame().ConquerTheWorldData.Continents.Find(curContinentId);
    if (!continent) return;
    // Must come before Show, which reads the amount back through GetBlitzCoinReward for its reward
    // tiles.
    ConquerTheWorldController::instance().SetBlitzCoinReward(curContinentId, continent->FightId);
    DetailEnemyPanelUI::instance().Show(curContinentId, continent->FightId);
}

void DetailContinentPanelUI::BeginFight() {
    PlayClick();
    ConquerTheWorldController::instance().UpdateUIWhenBeginFight();
    DetailEnemyPanelUI::instance().Hide();
    Hide();
    FightHandler::instance().InitConquerTheWorldFight();
}

void DetailContinentPanelUI::OnHide() { PointsTransf->DestroyChildren(); }

// --- The enemies

void DetailEnemyPanelUI::OnCreate() {
    Bind("FightButton", [] { DetailContinentPanelUI::instance().BeginFight(); });
}

void DetailEnemyPanelUI::Show(int continentId, int fightId) {
    PlayClick();
    Board::Show();
    // at() throws on a missing key, so each continent named in m_MapContinentName needs an entry
    // in m_MaxFightIDMap as well.
    if (const auto name = Table().m_MapContinentName.find(continentId); name != Table().m_MapContinentName.end())
        SetTitle(name->second + " - Fight " + std::to_string(fightId) + "/" +
                 std::to_string(Table().m_MaxFightIDMap.at(continentId)));
    // Switched off before the lookups, so that a missing row or model leaves an empty board and
    // not the enemies of the fight shown before.
    for (Node* card : EnemiesGO->Children()) card->SetActive(false);
    RewardsGO->SetActive(false);
    const tagCTWFightConfig* row = ConquerTheWorldConfig::instance().GetCTWFightConfig({continentId, fightId});
    const ContinentModel* continent = SavedGame().ConquerTheWorldData.Continents.Find(continentId);
    if (!row || !continent) return;
    // Only the enemies that get a lane are fought, so only they are shown.
    const std::span<const tagEnemy> enemies = EnemiesInLanes(row->EnemyVec);
    // The lane number ties together the enemy, its card and its entry in CurRatioHPEnemy. The loop
    // stops at the shorter of enemies and cards, while SetInfo is still told the full number of
    // enemies.
    for (std::size_t lane = 0; lane < enemies.size() && lane < EnemiesGO->Children().size(); ++lane) {
        Node& card = *EnemiesGO->Children()[lane];
        card.SetActive(true);
        card.Get<EnemyInfoUI>().SetInfo(EnemyInfoUI::PREPARE, enemies[lane].EnemyID,
                                        EnemyCalculator::instance().GetFightPower(enemies[lane]),
                                        static_cast<std::uint8_t>(lane), static_cast<std::uint8_t>(enemies.size()),
                                        enemies[lane].Boss, FT_ConquerTheWorld, continent->CurRatioHPEnemy[lane]);
    }
    RewardsGO->SetActive(true);
    ShowRewardTiles(*RewardsGO, FightReward{row->RewardId, row->LevelCigarIncome,
                                            ConquerTheWorldController::instance().GetBlitzCoinReward()}
                                    .Items());
}

}  // namespace ostrel
