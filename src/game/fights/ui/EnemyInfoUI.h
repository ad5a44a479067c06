#pragma once

#include <cstdint>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/fights/EFightType.h"

namespace ostrel {

// An enemy's card: its face and power, and before a fight its boss mark, after it its health or its death. The cards
// of a row centre themselves by their place among the others.
class EnemyInfoUI : public Component {
public:
    static constexpr std::uint8_t PREPARE = 0, ALIVE = 1, DIE = 2;

    void SetInfo(std::uint8_t state, int capoId, int fightPower, std::uint8_t index, std::uint8_t maxIndex,
                 std::uint8_t boss, EFightType fightType, float percentHPRemain);
    void Died(int capoId, int fightPower);

private:
    Child<Node> AliveGO{this, "Alive"}, DieGO{this, "Dead"};
    Child<Image> AvatarImage{this, "Alive/Avatar"}, AvatarDieImage{this, "Dead/Avatar"};
    Child<Text> FightPowerText{this, "Alive/Power/AmountText"}, FightPowerDieText{this, "Dead/Power/AmountText"};
    Child<Node> BaseProgressHPImage{this, "Alive/HP"}, BossImage{this, "Boss"};
    Child<Image> HPRemainImage{this, "Alive/HP/Fill"};
};

}  // namespace ostrel
