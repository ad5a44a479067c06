#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/runtime/Event.h"
#include "engine/runtime/Singleton.h"
#include "game/world/tagBooster.h"

namespace ostrel {

// The boosters of the world campaign: their table, the draw of three to pick from, and their effect on the capos,
// which lasts until the squad is next disbanded.
class CTWBoosterController : public Singleton<CTWBoosterController> {
public:
    void Init();

    // Both leave the pick empty when fewer than three boosters are still to be had.
    void GenerateListPickBooster() { DrawPick(false); }
    void GenerateListPickVideoBooster() { DrawPick(true); }
    void UseBooster(std::uint8_t boosterId);

    // Null for an unknown id.
    const tagBooster* GetBooster(std::uint8_t boosterId) const;
    // The owned capos that would gain from it, the rarest first.
    std::vector<int> GetCaposEffect(std::uint8_t boosterId) const;
    // Rich text; empty for a booster that reaches everybody.
    std::string GetKindOfCaposName(std::uint8_t country, std::uint8_t managerType) const;

    static inline StaticEvent<const tagBooster&> OnUseBooster;

    std::map<std::uint8_t, tagBooster> MapBoosters;
    std::vector<std::uint8_t> ListPickBoosters;

private:
    void DrawPick(bool bVideoBooster);
};

}  // namespace ostrel
