#pragma once

#include <array>

#include "engine/scene/Scene.h"
#include "game/fights/LaneBattle.h"

namespace ostrel {

class FighterAnimationController;

// The endless street battle behind the fight tab's ladder: the squad of the last won campaign fight shoots, and the
// enemies of that fight walk in along their lanes, fall as they come close, and walk in again. Before the first win a
// group of capos waits instead. It reads the campaign and changes nothing, and hides itself while a fight or the
// world is open.
class CigarFightAnimationUI : public Component {
private:
    void OnCreate() override;
    void Update() override;
    void InitCapos();
    void CheckFirstFight();
    void Respawn(int lane, float distance);
    void ScrollStreet(float dt);
    FighterAnimationController* Load(Node& holder, const std::string& prefab, const std::string& animation);

    Child<Node> Battle{this, "Battle"}, BeginFightCapos{this, "BeginGroup"}, Maps{this, "Maps"};
    Child<Node> Map1{this, "Maps/Map1"}, Map2{this, "Maps/Map2"};
    Lanes<Node*> capos_{}, enemies_{};
    Lanes<FighterAnimationController*> capoFigures_{}, enemyFigures_{};
    std::array<std::uint8_t, LANE_COUNT> stateEnemies{};  // 0 walking, 1 fallen.
    Lanes<float> distanceEnemies{};
    float timeIntervalShoot = 1;
};

}  // namespace ostrel
