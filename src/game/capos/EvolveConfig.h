#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/runtime/Singleton.h"

namespace ostrel {

// Spare cards that an evolution takes: the capo's own, or those of one capo of its type or of its family. Only one of
// the three counts is set.
struct tagCondition {
    // Negative when this one is to be met first: own cards, then the larger demands.
    int CompareTo(const tagCondition& other) const {
        if (Own != other.Own) return -(Own - other.Own);
        const int sum = SameManage + SameCountry, otherSum = other.SameManage + other.SameCountry;
        return sum == otherSum ? 0 : sum > otherSum ? -1 : 1;
    }
    int CardCount() const { return Own ? Own : SameManage ? SameManage : SameCountry; }

    std::uint8_t ID = 0, Own = 0, SameManage = 0, SameCountry = 0, Rarity = 0;
};

struct tagEvolve {
    std::uint8_t StarID = 0;
    std::vector<tagCondition> ArrConditions;
};

// What it takes to reach each star.
class EvolveConfig : public Singleton<EvolveConfig> {
public:
    void Init();

    std::map<std::uint8_t, tagEvolve> MapEvolve;
};

}  // namespace ostrel
