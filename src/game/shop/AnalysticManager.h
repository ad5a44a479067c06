#pragma once

#include <cstdint>
#include <string>

#include "engine/runtime/Singleton.h"

namespace ostrel {

// Sends the game's analytics events: each is a name with one parameter of the same name.
class AnalysticManager : public Singleton<AnalysticManager> {
public:
    void Init();
    void Prestige(std::uint8_t rank);
    // Where: "FreeCash", "FreeGift", "BoostCash", "LuckySpin", "FreeSafe", "HealCapo_CTW", "x2FightEnergy" or
    // "VideoBooster_CTW".
    void WatchVideo(const std::string& where);
    void ClaimMissionReward(std::uint8_t rank, int missionId);
    void SetPropertiesUser(const std::string& key, const std::string& value);

private:
    void Send(const std::string& name, const std::string& value);
};

}  // namespace ostrel
