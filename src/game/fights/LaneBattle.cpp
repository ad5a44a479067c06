/*
 * Resolves a fight one step at a time. Step turns power into damage for each lane, lets Spill move
 * what a lane cannot absorb to its neighbours, and writes health back only when both sides are
 * worked out, so fighters who fall in a step still deal its damage. CheckEndFight and CheckWin
 * read the working values that Step leaves behind. The flags that GenerateSkill sets feed the
 * Steps after it.
 */
#include "game/fights/LaneBattle.h"

#include <cmath>
#include <numeric>

namespace ostrel {

namespace {

// One side's working values after a step, and how they absorb the damage that finds no fighter of its own lane.
class Spill {
public:
    // Living capos that dodge this second take no damage at all, yet shield their neighbours with their full health.
    Spill(Lanes<float>& working, const Lanes<Fighter>& side, bool withDodge)
        : w_(working), side_(side), withDodge_(withDodge) {}

    // Lanes settle in order from 0, each reaching one lane further out until its debt is gone or
    // the row ends. A lower lane thus draws on a shared neighbour first.
    void Run() {
        for (int k = 0; k < LANE_COUNT; ++k) {
            for (int d = 1; d < LANE_COUNT && w_[k] < 0; ++d) Absorb(k, k - d, k + d);
        }
    }

private:
    bool Valid(int lane) const { return lane >= 0 && lane < LANE_COUNT && w_[lane] > 0; }
    bool Dodges(int lane) const { return withDodge_ && IsAlive(side_[lane]) && side_[lane]->bDodge; }
    void Set(int lane, float value) {
        if (!Dodges(lane)) w_[lane] = value;
    }

    // The debt in lane k is negative, so adding it lowers a neighbour's health. If neither
    // neighbour dodges, -50 against 30 on the left and 40 on the right leaves the left at 0, the
    // right at 40 - 50 + 30 = 20 and the debt at 0. A debt of -100 would empty both and carry -30
    // further out.
    void Absorb(int k, int left, int right) {
        const bool leftValid = Valid(left), rightValid = Valid(right);
        const float f = std::fabs(w_[k]);
        if (leftValid && rightValid) {
            // At equal health the right neighbour is hit first.
            const int first = w_[right] > w_[left] ? left : right, second = first == left ? right : left;
            const float wFirst = w_[first], wSecond = w_[second];
            if (f <= wFirst) {
                Set(first, wFirst + w_[k]);
                w_[k] = 0;
            } else if (f <= wFirst + wSecond) {
                Set(second, wSecond + w_[k] + wFirst);
                Set(first, 0);
                w_[k] = 0;
            } else {
                w_[k] += wFirst + wSecond;
                Set(first, 0);
                Set(second, 0);
            }
        } else if (leftValid || rightValid) {
            const int n = leftValid ? left : right;
            const float wN = w_[n];
            if (f <= wN) {
                Set(n, wN + w_[k]);
                w_[k] = 0;
            } else {
                w_[k] += wN;
                Set(n, 0);
            }
        }
    }

    Lanes<float>& w_;
    const Lanes<Fighter>& side_;
    bool withDodge_;
};

// A fighter with 20 health who loses 30 starts at -10. A lane with nobody alive starts at its
// whole loss, all of which has to spill.
void WorkingValues(Lanes<float>& working, const Lanes<float>& lost, const Lanes<Fighter>& side) {
    for (int lane = 0; lane < LANE_COUNT; ++lane)
        working[lane] = IsAlive(side[lane]) ? side[lane]->CurHp + lost[lane] : lost[lane];
}

void Apply(Fighter& fighter, float working, float moment) {
    if (!fighter) return;
    if (fighter->bDead) {
        fighter->CurHp = 0;
        return;
    }
    fighter->TraceHp = fighter->CurHp;
    fighter->CurHp = working;
    // A fighter whose excess damage was fully passed on stands at exactly 0 and must count as
    // fallen too.
    if (working <= 0) {
        fighter->TimeEffectBeforeDead = moment;
        fighter->CurHp = 0;
        fighter->bDead = true;
    }
}

float Sum(const Lanes<float>& working) { return std::accumulate(working.begin(), working.end(), 0.0f); }

}  // namespace

void tagPlayerFight::GenerateSkill(RandomGenerator& random) {
    ResetSkill();
    // Both draws are made whatever the first one gives, so each call takes two numbers from the
    // generator and a seed replays the same way.
    bX2Damage = random.Range(0.0f, 1.0f) < fHeadshotChange;
    bDodge = random.Range(0.0f, 1.0f) < fDodgeChange;
}

void LaneBattle::Step(float seconds, float moment) {
    for (int lane = 0; lane < LANE_COUNT; ++lane) {
        const Fighter &capo = Capos[lane], &enemy = Enemies[lane];
        LostHPEnemies[lane] = 0;
        // Losses are kept negative: a power of 40 with a headshot over half a second gives -40.
        if (IsAlive(capo)) LostHPEnemies[lane] = (capo->bX2Damage ? -2 : -1) * capo->FightPower * seconds;
        LostHPCapos[lane] = 0;
        // An enemy facing an empty or fallen lane still shoots, and that damage spills onto the
        // capos beside it.
        if (IsAlive(enemy) && !(IsAlive(capo) && capo->bDodge)) LostHPCapos[lane] = -enemy->FightPower * seconds;
    }
    WorkingValues(CompensationHPCapos, LostHPCapos, Capos);
    Spill(CompensationHPCapos, Capos, true).Run();
    WorkingValues(CompensationHPEnemies, LostHPEnemies, Enemies);
    Spill(CompensationHPEnemies, Enemies, false).Run();
    for (int lane = 0; lane < LANE_COUNT; ++lane) {
        Apply(Capos[lane], CompensationHPCapos[lane], moment);
        Apply(Enemies[lane], CompensationHPEnemies[lane], moment);
    }
}

void LaneBattle::GenerateSkill() {
    for (Fighter& fighter : Capos) {
        if (fighter) fighter->ResetSkill();
    }
    for (Fighter& fighter : Enemies) {
        if (fighter) fighter->ResetSkill();
    }
    for (Fighter& capo : Capos) {
        if (IsAlive(capo)) capo->GenerateSkill(rolls_);
    }
    for (int lane = 0; lane < LANE_COUNT; ++lane) {
        Fighter& capo = Capos[lane];
        if (!IsAlive(capo)) continue;
        Fighter& enemy = Enemies[lane];
        if (!IsAlive(enemy)) {
            // A capo without a living opponent loses its skills only after rolling, so the rolls
            // of later lanes do not depend on which enemies live.
            capo->bDodge = capo->bX2Damage = false;
        } else if (capo->bX2Damage) {
            enemy->bGotHeadshot = true;
        }
    }
}

// The sums start at 0, so this is true until a Step has filled them.
bool LaneBattle::CheckEndFight() const { return !(Sum(CompensationHPCapos) > 0 && Sum(CompensationHPEnemies) > 0); }

// This also holds in mid-fight while the capos have health left, so it tells the winner only once
// CheckEndFight is true.
bool LaneBattle::CheckWin() const { return Sum(CompensationHPCapos) > 0; }

int LaneBattle::CheckCapoFightPowerHigher(int index) const {
    const Fighter &capo = Capos[index], &enemy = Enemies[index];
    if (capo && enemy) {
        // Death outranks power: a weak living capo beats a strong fallen enemy.
        if (capo->bDead || enemy->bDead) return capo->bDead ? (enemy->bDead ? 0 : -1) : 1;
        return capo->FightPower > enemy->FightPower ? 1 : capo->FightPower == enemy->FightPower ? 0 : -1;
    }
    if (capo) return capo->bDead ? 0 : 1;
    if (enemy) return enemy->bDead ? 0 : -1;
    return 0;
}

}  // namespace ostrel
