/*
 * Supplies the wording and the navigation target for each kind of daily task, and builds the
 * object that matches an event type. The classes add no state of their own. Those that show a
 * number read it from taskConfig, so OnInit has to run before their CreateContent. A kind that
 * doesn't override GetDestination keeps Destination::None, which makes HasNavigation false. The
 * overrides are private here but are called through DailyTaskBase, where they are public.
 */
#include "game/progress/DailyTaskBase.h"
#include "game/progress/ExclusiveContractConfig.h"
#include "game/progress/GoalText.h"

namespace ostrel {

namespace {

using Key = KeyConfigText;

class CheckinDailyTask : public DailyTaskBase {
    std::string CreateTitle() const override { return Localize(Key::lbl_welcome_back); }
    std::string CreateContent() const override { return Localize(Key::lbl_login_daily); }
};

class PassFightDailyTask : public DailyTaskBase {
    std::string CreateTitle() const override { return Localize(Key::txt_pass_a_fight); }
    // Takes nothing from the row, so changing FinishValue there alters the counting but not this
    // text.
    std::string CreateContent() const override { return Localize(Key::lbl_pass_1_fights_excluding); }
    Destination GetDestination() const override { return Destination::FightTab; }
};

class UpgradeCapoDailyTask : public DailyTaskBase {
    std::string CreateTitle() const override { return Localize(Key::lbl_upgrade_capo); }
    std::string CreateContent() const override {
        // The singular key goes before the plural one; both have the same type, so swapping them
        // would still compile.
        return GoalText(taskConfig->FinishValue, Key::lbl_jp_task_upgrade_capo, Key::lbl_jp_task_upgrade_capos);
    }
    Destination GetDestination() const override { return Destination::CapoTab; }
};

class WatchVideoDailyTask : public DailyTaskBase {
    std::string CreateTitle() const override { return Localize(Key::lbl_couch_potato); }
    std::string CreateContent() const override {
        return GoalText(taskConfig->FinishValue, Key::lbl_jp_task_watch_video, Key::lbl_jp_task_watch_videos);
    }
};

class OpenFreeSafeDailyTask : public DailyTaskBase {
    std::string CreateTitle() const override { return Localize(Key::txt_safe_cracker); }
    std::string CreateContent() const override {
        // One key serves every goal here, with the number joined to it, so the wording has no
        // separate singular.
        return Optimizer::JoinString(Key::lbl_jp_task_open_free_safe, taskConfig->FinishValue);
    }
    Destination GetDestination() const override { return Destination::SafeShop; }
};

class EvolveCapoDailyTask : public DailyTaskBase {
    std::string CreateTitle() const override { return Localize(Key::txt_add_star_to_capo); }
    std::string CreateContent() const override {
        return GoalText(taskConfig->FinishValue, Key::lbl_jp_task_evolve_capo, Key::lbl_jp_task_evolve_capos);
    }
    Destination GetDestination() const override { return Destination::CapoTab; }
};

class UseInstantFightDailyTask : public DailyTaskBase {
    std::string CreateTitle() const override { return Localize(Key::lbl_instant_fight); }
    std::string CreateContent() const override {
        return GoalText(taskConfig->FinishValue, Key::lbl_jp_task_use_instant_fight,
                        Key::lbl_jp_task_use_instant_fights);
    }
    Destination GetDestination() const override { return Destination::FightTab; }
};

class MakeInAppPurchaseDailyTask : public DailyTaskBase {
    std::string CreateTitle() const override { return Localize(Key::txt_mafia_money); }
    std::string CreateContent() const override { return Localize(Key::txt_make_an_in_app); }
    Destination GetDestination() const override { return Destination::Shop; }
};

// DailyTaskManager::OnHandleEvent sends this kind its event itself once all the other tasks are
// finished, so there is no single screen to lead the player to.
class CompleteAllDailyTask : public DailyTaskBase {
    std::string CreateTitle() const override { return Localize(Key::txt_hard_working); }
    std::string CreateContent() const override { return Localize(Key::txt_complete_all_missions); }
};

}  // namespace

// The object comes back unbound, and the caller must still call OnInit. A new kind needs both a
// class above and a case here.
std::unique_ptr<DailyTaskBase> CreateTaskBase(DailyTaskEventTargetType EventType) {
    switch (EventType) {
        case DTET_Checkin: return std::make_unique<CheckinDailyTask>();
        case DTET_Pass_Fight: return std::make_unique<PassFightDailyTask>();
        case DTET_Upgrade_Capo: return std::make_unique<UpgradeCapoDailyTask>();
        case DTET_WatchVideos: return std::make_unique<WatchVideoDailyTask>();
        case DTET_Open_Free_Safe: return std::make_unique<OpenFreeSafeDailyTask>();
        case DTET_Evolve_Capo: return std::make_unique<EvolveCapoDailyTask>();
        case DTET_Use_Instant_Fight: return std::make_unique<UseInstantFightDailyTask>();
        case DTET_Make_In_App_Purchase: return std::make_unique<MakeInAppPurchaseDailyTask>();
        case DTET_Complete_All_Task: return std::make_unique<CompleteAllDailyTask>();
        // Reached by DTET_NULL, DTET_Max and any number in a table row that has no case;
        // CreateTask in DailyTaskManager then drops the record.
        default: return nullptr;
    }
}

}  // namespace ostrel
