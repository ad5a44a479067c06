#pragma once

#include <cstdint>

#include "engine/runtime/Event.h"
#include "engine/runtime/Singleton.h"
#include "game/progress/ETalkId.h"

namespace ostrel {

// What the guide hand on a building asks for.
enum EGuideHand : std::uint8_t { GH_Collect = 1, GH_Open, GH_Buy };

struct Talk {
    ETalkId Id = ET_Init;
    TalkType Speaker = TT_Boss;
    // Whether it ends in the guide arrow, and whether that points up.
    bool bShowGuide = false, bRotation = false;
};

// The tutorial's script: which situation starts which talk, and what follows each. Rules and screens alike tell it
// what has happened; the tutorial panel plays the talks that it asks for. Once the tutorial is over it asks for none.
class TutorialController : public Singleton<TutorialController> {
public:
    void Init();

    // A talk replaces the one on screen.
    void Show(ETalkId eTalkId, TalkType talkType = TT_Boss);
    // A talk of the boss that ends in the guide arrow.
    void Advise(ETalkId eTalkId, ShowGuideType guide);
    // After a lost fight: sends the player for more capos, or to level up those that there are.
    void AdviseAfterDefeat();
    // The tile of a mission of the current rank has appeared.
    void IntroduceMission(int missionId);
    // The last mission of the current rank, or the reward for reaching it, has been claimed.
    void HandleStreetComplete();
    void HandleRankRewardClaimed();
    // The player has tapped a talk away.
    void Continue(ETalkId eTalkId);

    bool IsBuildingActiveAssignCapo() const { return bBuildingActiveAssignCapo; }
    void SetBuildingActiveAssignCapo(bool bActive);
    void SetGuideBuilding(int busiIndex, bool bActive, std::uint8_t pTypeShowGuideTutorial, float posY);
    // The missions are loaded: gives back what the player's progress has earned, whatever the preferences say.
    void RestoreProgress();
    void SetFinishTutorial();
    void CheatHideTutorial(bool bHide);

    static inline StaticEvent<Talk> OnShowTalk;
    static inline StaticEvent<> OnHideTalk;
    static inline StaticEvent<> OnNotifyBuildingActiveAssignCapo;
    static inline StaticEvent<int /*slot*/, bool /*bActive*/, std::uint8_t /*EGuideHand*/, float /*posY*/>
        OnNotifyGuideBuilding;

    bool bTutorial = false;
    // The screen that the arrow points to clears it.
    ShowGuideType g_ShowGuideType = SGT_None;

private:
    void GuideToPurchase(int missionId, int busiIndex);

    bool bBuildingActiveAssignCapo = false;
};

}  // namespace ostrel
