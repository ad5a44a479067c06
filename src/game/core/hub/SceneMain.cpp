#include "game/core/hub/SceneMain.h"

#include "engine/runtime/Application.h"
#include "game/capos/FamilyCollectionController.h"
#include "game/capos/SkillManager.h"
#include "game/core/framework/TimeUtil.h"
#include "game/core/hub/LoginDays.h"
#include "game/core/hub/PlayerRole.h"
#include "game/fights/AutoFightHandler.h"
#include "game/fights/CigarFightIncomeHandler.h"
#include "game/fights/FightHandler.h"
#include "game/fights/InstantFightController.h"
#include "game/progress/DailyTaskManager.h"
#include "game/progress/ExclusiveContractController.h"
#include "game/progress/TutorialController.h"
#include "game/safes/FreeSafeController.h"
#include "game/safes/SafeController.h"
#include "game/shop/AnalysticManager.h"
#include "game/shop/CleanTheStreetPackController.h"
#include "game/shop/FreeGiftController.h"
#include "game/shop/IAPManager.h"
#include "game/shop/LuckySpinController.h"
#include "game/shop/PiggyBankController.h"
#include "game/shop/RewardedVideoManager.h"
#include "game/shop/ShopCashController.h"
#include "game/shop/ShopDiamondPackController.h"
#include "game/shop/VideoBoostController.h"
#include "game/shop/WeekendPackController.h"
#include "game/world/ConquerTheWorldController.h"
#include "platform/Window.h"

namespace ostrel {

OSTREL_COMPONENT(SceneMain);

// Each controller may rely on those before it: the skills come before the rules of businesses and capos, and the new
// day is known before any of them starts. The whole order is: safes, cash shop, diamond shop, tutorial, analytics,
// rewarded video, fights, idle cigars, skills, free safe, instant fight, auto fight, video boost, daily tasks,
// contract, free gift, lucky spin, family collections, clean-the-street pack, weekend pack, piggy bank, world.
void SceneMain::Init(DateTime TimeStamp) {
    if (Window* window = Application::GetPlatform().window) window->SetFrameRate(FRAMES_PER_SECOND, false);
    PlayerRole::instance().Init();
    bUpdate = true;
    CheckLoginCalendar();

    SafeController::instance().Init();
    ShopCashController::instance().Init();
    ShopDiamondPackController::instance().Init();
    TutorialController::instance().Init();
    AnalysticManager::instance().Init();
    RewardedVideoManager::instance().Init();
    // The store answers later; a purchase before that fails as one made before it starts.
    IAPManager::instance().InitializePurchasing();
    FightHandler::instance().Init();
    CigarFightIncomeHandler::instance().Init();
    SkillManager::instance().Init();
    FreeSafeController::instance().Init();
    InstantFightController::instance().Init();
    AutoFightHandler::instance().Init();
    VideoBoostController::instance().Init();
    DailyTaskManager::instance().Init();
    ExclusiveContractController::instance().Init();
    FreeGiftController::instance().Init();
    LuckySpinController::instance().Init();
    FamilyCollectionController::instance().Init();
    CleanTheStreetPackController::instance().Init();
    WeekendPackController::instance().Init();
    PiggyBankController::instance().Init();
    ConquerTheWorldController::instance().Init(TimeStamp);
}

// In the order: fights, idle cigars, free safe, instant fight, video boost, contract, daily tasks, free gift, lucky
// spin, clean-the-street pack, weekend pack, world.
void SceneMain::Update() {
    if (!bUpdate) return;
    // The network's answers arrive between frames, before anything counts time down.
    RewardedVideoManager::instance().Pump();
    IAPManager::instance().Pump();
    FightHandler::instance().Update();
    CigarFightIncomeHandler::instance().Update();
    FreeSafeController::instance().Update();
    InstantFightController::instance().Update();
    VideoBoostController::instance().Update();
    ExclusiveContractController::instance().Update();
    DailyTaskManager::instance().Update();
    FreeGiftController::instance().Update();
    LuckySpinController::instance().Update();
    CleanTheStreetPackController::instance().Update();
    WeekendPackController::instance().Update();
    ConquerTheWorldController::instance().Update();
}

void SceneMain::CheckLoginCalendar() {
    const LoginCheck check = CheckLoginDay(TimeUtil::Now());
    bNewDay = check.bNewDay;
    if (check.rewardsWaiting) OnNotifyLoginCalendar(*check.rewardsWaiting);
}

Routine SceneMain::DelayAction(float dTime, std::function<void()> callback) {
    co_await Yielders::Get(dTime);
    callback();
}

}  // namespace ostrel
