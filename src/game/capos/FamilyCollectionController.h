#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/runtime/Event.h"
#include "engine/runtime/Singleton.h"
#include "game/core/state/PersistData.h"

namespace ostrel {

enum EFamilyCollectionId : int { FC_InstantFight = 1, FC_IdleFight = 2 };

// The two family collections: ladders of stars that the player climbs by owning enough capos of each star, for a
// lasting bonus to the cigars of instant fights and of the idle income.
class FamilyCollectionController : public Singleton<FamilyCollectionController> {
public:
    static constexpr std::array<std::uint8_t, 2> lActiveFamilyCollection{FC_InstantFight, FC_IdleFight};
    static constexpr std::uint8_t TOP_STAR = 20;

    // Makes the records of both collections in the saved game, or in another that the controller then works on.
    void Init() { Init(SavedGame()); }
    void Init(GameDataModel& game);
    // Makes the saved record on first use.
    FamilyCollectionModel& GetFamilyCollectionData(std::uint8_t fcId);
    // The owned capos with at least that star, best first, and no more than a level needs.
    std::vector<int> GetValidOwnCapo(std::uint8_t fcId, std::uint8_t star) const;
    // A capo has joined or gained a star.
    void HandleWhenEvolveCapo(int capoId);
    void Notify();

    // Whether the level in progress has all its capos.
    bool IsReady(std::uint8_t fcId);
    // Finishes the level in progress; false when it is not ready.
    bool LevelUpCollection(std::uint8_t fcId);
    void LevelUp(std::uint8_t fcId);

    // Of the last finished level; and what finishing that star brings.
    float GetCurBonusPercent(std::uint8_t fcId);
    float GetBonusPercent(std::uint8_t fcId, std::uint8_t star) const;

    std::uint8_t GetConditionInitStar(std::uint8_t fcId) const;
    // The capos that a level needs, unless the caller has a count of its own.
    std::uint8_t GetConditionOwnCapoNum(std::uint8_t fcId, std::uint8_t cacheCapoNum = 0) const;
    std::string GetTitle(std::uint8_t fcId) const;
    std::string GetConditionText(std::uint8_t fcId, std::uint8_t cacheCapoNum) const;
    std::string GetRewardText(std::uint8_t fcId, std::uint8_t star) const;

    // Whether some collection has a level ready to finish.
    static inline StaticEvent<bool> OnNotifyFamilyCollection;

private:
    GameDataModel& Game() const { return game_ ? *game_ : SavedGame(); }

    GameDataModel* game_ = nullptr;
};

}  // namespace ostrel
