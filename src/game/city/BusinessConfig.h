#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/runtime/Singleton.h"

namespace ostrel {

// A kind of business, whichever street it stands in.
struct tagBusinessConfig {
    int ID = 0;
    std::uint8_t Type = 0;
    std::string Name, ImageName;
    // Where the profit bubble sits, from the building, in world units.
    float ProfitPosX = 0, ProfitPosY = 0;
};

// The table of business kinds. It is read before the ranks, which refer to it.
class BusinessConfig : public Singleton<BusinessConfig> {
public:
    void Init();

    std::map<int, tagBusinessConfig> m_BusinessMap;
};

}  // namespace ostrel
