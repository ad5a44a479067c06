/*
 * Turns game situations into tutorial talks and decides what follows each one. A situation starts
 * a talk through Show or Advise, which raise OnShowTalk only while bTutorial is set; when the talk
 * is dismissed, Continue looks for a sequel and otherwise runs a closing action, such as opening a
 * mission or placing the guide hand. Two flags are kept in the preferences and read back by Init,
 * while the rank is read afresh from the saved game.
 */
#include "game/progress/TutorialController.h"

#include "engine/runtime/Application.h"
#include "game/core/config/ConstKeyPrefs.h"
#include "game/core/state/PersistData.h"
#include "game/progress/MissionManager.h"
#include "platform/Preferences.h"

namespace ostrel {

namespace {

// Rank and MissionId together are the key, since mission ids start again in each rank.
struct Introduction {
    int Rank, MissionId;
    ETalkId Id;
    TalkType Speaker = TT_Boss;
};

// Keep each pair unique: IntroduceMission doesn't stop at the first match, so a second row would
// replace the first talk at once. A mission without a row gets no talk from here; that of rank 3,
// mission 1 is started by HandleRankRewardClaimed.
constexpr Introduction INTRODUCTIONS[] = {
    {1, 1, ET_Story_1},
    {1, 2, ET_Mission_2_1},
    {1, 3, ET_Mission_3},
    {1, 4, ET_Mission_4_1},
    {1, 5, ET_Mission_5_1},
    {1, 6, ET_Mission_6_1},
    {2, 2, ET_Rank_2_Mission_2},
    {2, 3, ET_Rank_2_Mission_3_1},
    {2, 4, ET_Rank_2_Mission_4},
    {2, 6, ET_Rank_2_Mission_6},
    {2, 9, ET_Rank_2_Mission_9, TT_Player},
    {2, 10, ET_Rank_2_Mission_10},
    {3, 4, ET_Rank_3_Mission_4},
    {3, 6, ET_Rank_3_Mission_6_1},
    {3, 7, ET_Rank_3_Mission_7_1},
    {3, 9, ET_Rank_3_Mission_9_1},
    {3, 10, ET_Rank_3_Mission_10},
    {3, 12, ET_Rank_3_Mission_12_1},
    {3, 13, ET_Rank_3_Mission_13},
};

// A talk that simply leads to another.
struct Sequel {
    ETalkId After, Id;
    TalkType Speaker = TT_Boss;
};

// Rows chain through Continue: ET_Story_1 leads to ET_Story_2, then ET_Mission_1_1, then
// ET_Mission_1_2, which has no row and so reaches the switch in Continue. A talk listed under
// After never gets to that switch, and a cycle would never end.
constexpr Sequel SEQUELS[] = {
    {ET_Story_1, ET_Story_2, TT_Player},
    {ET_Story_2, ET_Mission_1_1},
    {ET_Mission_1_1, ET_Mission_1_2},
    {ET_Mission_2_1, ET_Mission_2_2},
    {ET_Mission_4_1, ET_Mission_4_2},
    {ET_Mission_4_2, ET_Mission_4_3},
    {ET_Mission_5_1, ET_Mission_5_2},
    {ET_Mission_6_1, ET_Mission_6_2},
    {ET_Rank_2_Mission_1_1, ET_Rank_2_Mission_1_2, TT_Capo},
    {ET_Rank_2_Mission_3_1, ET_Rank_2_Mission_3_2},
    {ET_Rank_3_Mission_1_1, ET_Rank_3_Mission_1_2},
    {ET_Rank_3_Mission_6_1, ET_Rank_3_Mission_6_2},
    {ET_Rank_3_Mission_7_1, ET_Rank_3_Mission_7_2},
    {ET_Rank_3_Mission_9_1, ET_Rank_3_Mission_9_2},
    {ET_Rank_3_Mission_12_1, ET_Rank_3_Mission_12_2},
    {ET_Rank_4_Mission_1_1, ET_Rank_4_Mission_1_2},
    {ET_Rank_4_Mission_1_2, ET_Rank_4_Mission_1_3},
    {ET_Rank_4_Mission_1_3, ET_Rank_4_Mission_1_4},
};

// The mission that teaches putting a capo in charge.
constexpr int ASSIGN_CAPO_RANK = 2, ASSIGN_CAPO_MISSION = 3;
// With fewer capos than this, a fight is lost for want of numbers rather than of levels.
constexpr int ENOUGH_CAPOS = 4;
// How far above its usual place the guide hand stands, in pixels.
constexpr float COLLECT_HAND_Y = 124, OPEN_HAND_Y = -80, BUY_HAND_Y = 40;

int Rank() { return SavedGame().RankId; }

}  // namespace

void TutorialController::Init() {
    bBuildingActiveAssignCapo = Prefs().GetInt(ConstKeyPrefs::BUILDING_ACTIVE_ASSIGN_CAPO) == 1;
    // A missing key means the tutorial has not started, so it is switched on. The 0 stored by
    // SetFinishTutorial counts as present and is kept.
    if (!Prefs().HasKey(ConstKeyPrefs::TUTORIAL)) Prefs().SetInt(ConstKeyPrefs::TUTORIAL, 1);
    bTutorial = Prefs().GetInt(ConstKeyPrefs::TUTORIAL) == 1;
}

void TutorialController::RestoreProgress() {
    // IsAccomplished speaks for the current rank alone, so a higher rank has to count as taught by
    // itself. Rank 3 passes at once, rank 2 depends on mission 3, and rank 1 fails.
    const bool taught = Rank() > ASSIGN_CAPO_RANK ||
                        (Rank() == ASSIGN_CAPO_RANK && MissionManager::instance().IsAccomplished(ASSIGN_CAPO_MISSION));
    if (taught && !bBuildingActiveAssignCapo) SetBuildingActiveAssignCapo(true);
}

// --- What starts a talk

void TutorialController::Show(ETalkId eTalkId, TalkType talkType) {
    if (bTutorial) OnShowTalk({eTalkId, talkType});
}

void TutorialController::Advise(ETalkId eTalkId, ShowGuideType guide) {
    if (!bTutorial) return;
    // Set before the event, so that listeners already find the new target.
    g_ShowGuideType = guide;
    // The mission bar is at the top of the screen, the tabs at the bottom.
    OnShowTalk({.Id = eTalkId, .bShowGuide = true, .bRotation = guide == SGT_Mission});
}

void TutorialController::AdviseAfterDefeat() {
    // Three capos send the player to the shop, four to the capos.
    if (PersistData::instance().GetTotalCapoUnlock() < ENOUGH_CAPOS) {
        Advise(ET_Rank_3_Mission_6_Lose_1, SGT_SafeShop);
    } else {
        Advise(ET_Rank_3_Mission_6_Lose_2, SGT_Capo);
    }
}

void TutorialController::IntroduceMission(int missionId) {
    // Stands outside the check in Show, so assigning capos is opened up even when the tutorial is
    // over.
    if (Rank() == ASSIGN_CAPO_RANK && missionId == ASSIGN_CAPO_MISSION) SetBuildingActiveAssignCapo(true);
    for (const Introduction& talk : INTRODUCTIONS) {
        if (talk.Rank == Rank() && talk.MissionId == missionId) Show(talk.Id, talk.Speaker);
    }
}

// Runs while the saved rank is still the one just completed, whereas HandleRankRewardClaimed
// expects the rank just reached.
void TutorialController::HandleStreetComplete() {
    if (Rank() == 1) Show(ET_End_Rank_1);
    if (Rank() == 2) Show(ET_End_Rank_2);
    if (Rank() == 3) Show(ET_End_Rank_3);
}

void TutorialController::HandleRankRewardClaimed() {
    if (Rank() == 3) Show(ET_Rank_3_Mission_1_1);
    if (Rank() == 4) Show(ET_Rank_4_Mission_1_1);
}

// --- What follows a talk

void TutorialController::Continue(ETalkId eTalkId) {
    // Sequels go through Show and stop with the tutorial. The switch below doesn't test bTutorial
    // itself, so its mission details and guide hands are not held back by it.
    for (const Sequel& sequel : SEQUELS) {
        if (sequel.After == eTalkId) return Show(sequel.Id, sequel.Speaker);
    }
    MissionManager& missions = MissionManager::instance();
    switch (eTalkId) {
        case ET_Mission_1_2: return Advise(ET_Mission_1_3, SGT_Mission);
        case ET_Mission_2_2: return SetGuideBuilding(1, true, GH_Collect, COLLECT_HAND_Y);
        case ET_Mission_3: return SetGuideBuilding(1, true, GH_Open, OPEN_HAND_Y);
        case ET_Mission_4_3:
        // In both ranks the purchase belongs to mission 4 and building 2.
        case ET_Rank_2_Mission_4: return GuideToPurchase(4, 2);
        case ET_Mission_5_2: return missions.ShowDetailMission(5, false);
        case ET_Mission_6_2: return missions.ShowDetailMission(6, false);
        case ET_Rank_2_Mission_1_2: return GuideToPurchase(1, 1);
        case ET_Rank_3_Mission_1_2: return missions.ShowDetailMission(1, false);
        case ET_End_Tutorial: return SetFinishTutorial();
        default: return;
    }
}

void TutorialController::GuideToPurchase(int missionId, int busiIndex) {
    MissionManager& missions = MissionManager::instance();
    missions.ShowDetailMission(missionId, true);
    const MissionBase* mission = missions.GetMission(missionId);
    // The details open in any case, but the hand appears only for a mission that is active and
    // unfinished.
    if (mission && !mission->IsFinished()) SetGuideBuilding(busiIndex, true, GH_Buy, BUY_HAND_Y);
}

void TutorialController::SetGuideBuilding(int busiIndex, bool bActive, std::uint8_t pTypeShowGuideTutorial,
                                          float posY) {
    OnNotifyGuideBuilding(busiIndex, bActive, pTypeShowGuideTutorial, posY);
}

// --- The flags

void TutorialController::SetBuildingActiveAssignCapo(bool bActive) {
    // The field changes before the event, so listeners that ask IsBuildingActiveAssignCapo get the
    // new answer. The flag is stored as 1 or 0, which Init compares with 1; switching it off
    // raises no event.
    bBuildingActiveAssignCapo = bActive;
    Prefs().SetInt(ConstKeyPrefs::BUILDING_ACTIVE_ASSIGN_CAPO, bActive);
    if (bActive) OnNotifyBuildingActiveAssignCapo();
}

void TutorialController::SetFinishTutorial() {
    bTutorial = false;
    Prefs().SetInt(ConstKeyPrefs::TUTORIAL, 0);
}

// Changes the fields alone and leaves the preferences as they were, so the next Init brings the
// stored flags back. Passing false does nothing.
void TutorialController::CheatHideTutorial(bool bHide) {
    if (!bHide) return;
    bBuildingActiveAssignCapo = true;
    bTutorial = false;
    OnHideTalk();
}

}  // namespace ostrel
