#include "game/fights/ui/CigarFightAnimationUI.h"

#include <cmath>

#include "engine/runtime/Random.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Prefab.h"
#include "game/core/state/PersistData.h"
#include "game/fights/AutoFightHandler.h"
#include "game/fights/CigarFightConfig.h"
#include "game/fights/FightHandler.h"
#include "game/fights/ui/FighterAnimationController.h"
#include "game/world/ConquerTheWorldController.h"

namespace ostrel {

OSTREL_COMPONENT(CigarFightAnimationUI);

namespace {

// One step along a lane, in the layout's units, and the enemies' walk: 0.6 steps a second towards the capos.
constexpr Vec2 LANE{173, 84};
constexpr Vec2 WALK{-103.8f, -50.4f};
constexpr float FIGURE_SCALE = 0.46f;
// The street drifts at 0.4 of the enemies' walk. Its picture repeats every period along the
// avenue, so a copy that has drifted a whole period out is laid a period beyond the other, where it joins seamlessly.
constexpr float STREET_DRIFT = 0.4f;
constexpr Vec2 STREET_PERIOD{832, 404};
constexpr float VOLLEY_SECONDS = 1, SHOT_SECONDS = 0.8f, CAPO_HIT_CHANCE = 0.2f;

// The capos stand in a slanting column right of the strip's middle, clear of the ladder's title above it; each lane
// runs up to the right from its capo, so that every enemy walks in from the strip's right and falls inside it.
Vec2 CapoPlace(int lane) { return {-45 + 41.0f * lane, -45 - 47.5f * lane}; }

// The group that waits for the first fight, figure 0 to 4 from the left: a shallow V, the middle figure the lowest and
// the largest. A world unit is a hundred pixels of the strip.
void PlaceFirstFightFigure(Node& figure, int index) {
    const float d = static_cast<float>(std::abs(2 - index));
    figure.SetPosition(Vec2{3.6f * (index - 2) * 0.5f, 1.2f * d * 0.5f - 0.4f} * PIXELS_PER_UNIT);
    figure.SetScale(1 + 0.2f * (1 - 0.5f * d));
}

}  // namespace

void CigarFightAnimationUI::OnCreate() {
    for (int lane = 0; lane < LANE_COUNT; ++lane) {
        capos_[lane] = &Battle->CreateChild("Capo" + std::to_string(lane + 1));
        enemies_[lane] = &Battle->CreateChild("Enemy" + std::to_string(lane + 1));
        capos_[lane]->SetPosition(CapoPlace(lane));
    }
    // Nearer lanes in front: the capos before the enemies, the lower lanes before the higher.
    for (int lane = LANE_COUNT - 1; lane >= 0; --lane) enemies_[lane]->SetAsLastSibling();
    for (int lane = 0; lane < LANE_COUNT; ++lane) capos_[lane]->SetAsLastSibling();
    const std::vector<Node*> group = BeginFightCapos->Find("Figures").Children();
    for (int index = 0; index < static_cast<int>(group.size()); ++index) {
        PlaceFirstFightFigure(*group[index], index);
        Load(*group[index], "Prefabs/Capo/CapoFightBack_" + group[index]->Name(), "");
    }
    InitCapos();

    // It hides itself, so it listens for its whole life.
    const auto reload = [this](bool bWin, EFightType type) {
        if (type != FT_CigarFight) return;
        if (bWin) InitCapos();
        CheckFirstFight();
    };
    WhileAlive(FightHandler::OnHandleFinishFightEvent,
               [reload](bool bWin, float, EFightType type) { reload(bWin, type); });
    WhileAlive(AutoFightHandler::OnHandleFinishFightEvent, reload);
    WhileAlive(FightHandler::OnCreateFightEvent, [this](EFightType type) {
        if (type == FT_CigarFight) SetActive(false);
    });
    WhileAlive(FightHandler::OnHandleWhenPlayerLeave, [this](EFightType type) {
        if (type == FT_CigarFight) SetActive(true);
    });
    // The tab may come alive before the saved game has been read.
    WhileAlive(PersistData::OnLoadDataComplete, [this] { InitCapos(); });
    WhileAlive(ConquerTheWorldController::OnHandleEnterConquerTheWorld, [this] { SetActive(false); });
    WhileAlive(ConquerTheWorldController::OnHandleLeaveConquerTheWorld, [this] { SetActive(true); });
}

FighterAnimationController* CigarFightAnimationUI::Load(Node& holder, const std::string& prefab,
                                                        const std::string& animation) {
    holder.DestroyChildren();
    holder.SetActive(true);
    Node& figure = Instantiate(prefab, holder);
    figure.SetScale(FIGURE_SCALE);
    FighterAnimationController& controller = figure.Get<FighterAnimationController>();
    controller.SetInitAnimationName(animation, false);
    return &controller;
}

void CigarFightAnimationUI::InitCapos() {
    timeIntervalShoot = VOLLEY_SECONDS;
    const Squad& squad = SavedGame().CigarFight.PreCigarFightCapoIds;
    for (int lane = 0; lane < LANE_COUNT; ++lane) {
        capos_[lane]->SetActive(false);
        capoFigures_[lane] = nullptr;
        if (squad[lane] > 0) {
            FighterAnimationController* figure =
                Load(*capos_[lane], "Prefabs/Capo/CapoFightBack_" + std::to_string(squad[lane]), "");
            figure->SetInitAnimationName(figure->moveForwardAttackAnimationName, false);
            capoFigures_[lane] = figure;
        }
        enemies_[lane]->SetActive(false);
        enemyFigures_[lane] = nullptr;
    }
    const tagFightConfig* won = CigarFightConfig::instance().GetLastWonFight();
    if (won) {
        const std::span<const tagEnemy> enemies = EnemiesInLanes(won->EnemyVec);
        for (std::size_t lane = 0; lane < enemies.size(); ++lane) {
            FighterAnimationController* figure =
                Load(*enemies_[lane], "Prefabs/Capo/CapoFightFront_" + std::to_string(enemies[lane].EnemyID), "");
            figure->SetInitAnimationName(figure->moveBackAttackAnimationName, false);
            enemyFigures_[lane] = figure;
            Respawn(static_cast<int>(lane), Random::Range(3.0f, 5.0f));
        }
    }
    CheckFirstFight();
}

void CigarFightAnimationUI::Respawn(int lane, float distance) {
    stateEnemies[lane] = 0;
    distanceEnemies[lane] = Random::Range(1.4f, 2.2f) * LANE.x;
    enemies_[lane]->SetPosition(CapoPlace(lane) + LANE * distance);
}

void CigarFightAnimationUI::CheckFirstFight() {
    const bool first =
        !CigarFightConfig::instance().GetLastWonFight() && CigarFightConfig::instance().Position() == tagFightId{1, 1};
    BeginFightCapos->SetActive(first);
    Battle->SetActive(!first);
    Maps->SetActive(!first);
}

void CigarFightAnimationUI::ScrollStreet(float dt) {
    for (Node* map : {&*Map1, &*Map2}) map->SetPosition(map->Position() + WALK * (STREET_DRIFT * dt));
    if (Map1->Position().x <= -STREET_PERIOD.x) Map1->SetPosition(Map2->Position() + STREET_PERIOD);
    if (Map2->Position().x <= -STREET_PERIOD.x) Map2->SetPosition(Map1->Position() + STREET_PERIOD);
}

void CigarFightAnimationUI::Update() {
    if (!Battle->IsActive()) return;
    const float dt = Time::DeltaTime();
    if (timeIntervalShoot < VOLLEY_SECONDS) {
        timeIntervalShoot += dt;
    } else {
        timeIntervalShoot = 0;
        for (FighterAnimationController* capo : capoFigures_) {
            if (capo) capo->Shoot(SHOT_SECONDS, Random::Range(0.0f, 1.0f) <= CAPO_HIT_CHANCE);
        }
        for (int lane = 0; lane < LANE_COUNT; ++lane) {
            if (enemyFigures_[lane] && stateEnemies[lane] == 0) enemyFigures_[lane]->Shoot(SHOT_SECONDS, true);
        }
    }
    ScrollStreet(dt);
    for (int lane = 0; lane < LANE_COUNT; ++lane) {
        FighterAnimationController* enemy = enemyFigures_[lane];
        if (!enemy) continue;
        Node& holder = *enemies_[lane];
        holder.SetPosition(holder.Position() + WALK * dt);
        const float x = holder.Position().x, capoX = CapoPlace(lane).x, fall = distanceEnemies[lane];
        if (x < capoX - (LANE.x - fall)) {
            if (stateEnemies[lane] == 1) {
                Respawn(lane, Random::Range(4.6f, 6.6f));
                enemy->MoveBack();
            }
        } else if (x < capoX + fall && stateEnemies[lane] == 0) {
            stateEnemies[lane] = 1;
            enemy->Die(false);
        }
    }
}

}  // namespace ostrel
