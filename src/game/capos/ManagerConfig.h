#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/runtime/Singleton.h"

namespace ostrel {

// A capo as a new player gets it.
struct tagManagerConfig {
    int ManagerId = 0;
    std::string Name;
    std::uint8_t ManagerType = 0, Country = 0;
    bool Unlocked = false;
    std::uint8_t RarityType = 0;
    int Level = 0;
    std::uint8_t Star = 0;
    std::uint8_t BusinessTarget = 0;  // The kind that its skills work on; 0 is every business of its own type.
    int CapoNumber = 0;
    std::vector<std::uint8_t> Skills;
};

// The catalogue of capos.
class ManagerConfig : public Singleton<ManagerConfig> {
public:
    void Init();
    // Null when there is no such row.
    const tagManagerConfig* GetManager(int capoId) const;

    std::vector<tagManagerConfig> m_Managers;
};

}  // namespace ostrel
