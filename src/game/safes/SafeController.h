#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/runtime/Event.h"
#include "engine/runtime/Singleton.h"
#include "game/core/state/OwedGrant.h"

namespace ostrel {

// The one place where capos enter the roster. It takes a safe's price, rolls what the safe holds, and grants the capos
// of every other source too, so that the reveal and the badges hear of them all alike.
class SafeController : public Singleton<SafeController> {
public:
    using CapoIds = std::vector<int>;
    // The rare capos of the first two openings of the game, one drawn from each pair. The tutorial's third street
    // opens both before its two force businesses, so the first pair is all muscle: with Benny, one capo for each.
    static constexpr int FIRST_OPENING[] = {4, 7}, SECOND_OPENING[] = {2, 5};

    void Init();
    void LoadSafe(bool bShowGuideTutorial) { OnHandleNotifyUpdateSafe(bShowGuideTutorial); }

    // Paying begins an opening: from then on its capos are owed, and a save grants them first. The caller of BuySafe
    // has checked the diamonds, or that the free safe is ready; BuySafeWithKey is false when keys are short.
    void BuySafe(std::uint8_t safeType, int numberSafe);
    bool BuySafeWithKey(std::uint8_t safeType, int numberSafe);
    // Ends the opening once its animation has played: grants its capos, unless a save has, and announces them.
    void OpenSafeInShop(std::uint8_t safeType, int numberSafe);

    void OpenCapo(int capoId) { OpenRewardCapo(capoId, 1); }
    void OpenRewardCapo(int capoId, int num);
    // The caller takes the shards.
    void OpenLegendaryCapo(int number);

    // Any capo of that rarity, owned or not.
    int RandCapo(std::uint8_t capoRarity) const;
    CapoIds GetListCapo(std::uint8_t rarity) const;
    CapoIds GetListLockCapo(std::uint8_t rarity) const;

    // Every card of a grant in order, the capos among them that are new, and whether it was an opening in the shop.
    static inline StaticEvent<CapoIds /*openManagerIds*/, CapoIds /*newManagerIds*/, bool /*bHasShowResult*/>
        OnHandleOpenSafe;
    static inline StaticEvent<> OnHandleNotifyOpenSafe;
    static inline StaticEvent<bool /*bShowGuideTutorial*/> OnHandleNotifyUpdateSafe;

private:
    // The cards of one grant.
    struct Grant {
        CapoIds openManagerIds, newManagerIds;
        void Add(int capoId);
    };

    void BeginOpening(std::uint8_t safeType, int numberSafe);
    Grant Roll(std::uint8_t safeType, int numberSafe) const;
    int RandCapo(std::uint8_t safeType, int totalNumberOpenSafe) const;
    int ScriptedCapo(int totalNumberOpenSafe) const;
    void Announce(const Grant& grant, bool bHasShowResult) const;

    // The opening that is paid for and not yet shown.
    OwedGrant owed_;
    std::optional<Grant> rolled_;
};

}  // namespace ostrel
