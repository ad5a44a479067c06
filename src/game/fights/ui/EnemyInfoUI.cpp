/*
 * Dresses an enemy's card for one of three states and places it in its row. A DIE card and a world
 * enemy without health both go through Died, which swaps the living half for the dead one.
 */
#include "game/fights/ui/EnemyInfoUI.h"

#include "game/core/framework/NumberFormat.h"

namespace ostrel {

OSTREL_COMPONENT(EnemyInfoUI);

void EnemyInfoUI::SetInfo(std::uint8_t state, int capoId, int fightPower, std::uint8_t index, std::uint8_t maxIndex,
                          std::uint8_t boss, EFightType fightType, float percentHPRemain) {
    const float spacing = state == PREPARE ? 200 : 210;
    Node& card = GetNode();
    // Three cards before a fight stand at -200, 0 and 200, two at -100 and 100. The bytes are
    // promoted to int, so the left half can go negative.
    card.SetPosition({(2 * index - maxIndex + 1) * spacing / 2, card.Position().y});
    if (state == DIE) {
        Died(capoId, fightPower);
        return;
    }
    AliveGO->SetActive(true);
    DieGO->SetActive(false);
    AvatarImage->SetSprite("avatar_" + std::to_string(capoId));
    FightPowerText->SetText(NumberFormat::Default(fightPower));
    if (state == ALIVE) {
        BaseProgressHPImage->SetActive(true);
        BossImage->SetActive(false);
        HPRemainImage->SetFillAmount(percentHPRemain);
        return;
    }
    BaseProgressHPImage->SetActive(fightType == FT_ConquerTheWorld);
    if (fightType == FT_ConquerTheWorld) {
        if (percentHPRemain > 0) {
            HPRemainImage->SetFillAmount(percentHPRemain);
        } else {
            // Died hides the boss mark, so the mark has to be set after this call.
            Died(capoId, fightPower);
        }
    }
    // A fallen boss of the world keeps its mark.
    BossImage->SetActive(boss != 0);
}

void EnemyInfoUI::Died(int capoId, int fightPower) {
    AliveGO->SetActive(false);
    BossImage->SetActive(false);
    DieGO->SetActive(true);
    AvatarDieImage->SetSprite("avatar_" + std::to_string(capoId));
    FightPowerDieText->SetText(NumberFormat::Default(fightPower));
}

}  // namespace ostrel
