#pragma once

namespace ostrel {

class RandomGenerator;

// One fighter of a running fight.
struct tagPlayerFight {
    tagPlayerFight(int id, int fightpower, float hp, float maxHp, float headshotChange = 0, float dodgeChange = 0)
        : Id(id),
          FightPower(fightpower),
          TraceHp(hp),
          CurHp(hp),
          MaxHp(maxHp),
          fHeadshotChange(headshotChange),
          fDodgeChange(dodgeChange) {}

    // Rolls the headshot, then the dodge.
    void GenerateSkill(RandomGenerator& random);
    void ResetSkill() { bX2Damage = bDodge = bGotHeadshot = false; }

    int Id;
    int FightPower;  // Damage per second.
    float TraceHp;   // Before the last step.
    float CurHp;
    float MaxHp;
    bool bDead = false;
    bool bEffectBeforeDead = false;  // The screen has shown the death.
    float TimeEffectBeforeDead = 0;  // How far into its second the fighter fell.
    float fHeadshotChange;
    float fDodgeChange;
    bool bX2Damage = false;
    bool bDodge = false;
    bool bGotHeadshot = false;
};

}  // namespace ostrel
