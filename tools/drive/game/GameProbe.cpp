#include "game/GameProbe.h"

#include <chrono>
#include <cmath>
#include <map>

#include "backends/headless/MemoryFiles.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Pointer.h"
#include "game/TourStops.h"
#include "game/TutorialFollower.h"
#include "game/capos/ManagerConfig.h"
#include "game/city/BusinessHandler.h"
#include "game/city/RankConfig.h"
#include "game/core/framework/BackSystem.h"
#include "game/core/framework/Board.h"
#include "game/core/hub/GameHandler.h"
#include "game/core/hud/GameUI.h"
#include "game/core/load/ui/LoadingPanelUI.h"
#include "game/core/state/PersistData.h"
#include "game/core/state/SaveSlot.h"
#include "game/fights/ui/FightUI.h"
#include "game/progress/TutorialController.h"
#include "game/progress/ui/NotifyMissionCompletePanelUI.h"
#include "game/safes/SafeController.h"
#include "game/safes/ui/OpenSafeUI.h"

namespace ostrel {
namespace {

bool Ready() {
    const LoadingPanelUI* loading = Scene::Find<LoadingPanelUI>();
    if (!loading || !PersistData::Exists() || !PersistData::instance().bDataReady) return false;
    const Node* bar = loading->GetNode().TryFind("Main");
    return bar && !bar->IsActiveSelf();
}

bool Showing(const Component& component) { return component.IsEnabled() && component.GetNode().IsActive(); }

bool FightOpen() {
    const FightUI* fight = Scene::Find<FightUI>();
    const Node* layer = fight ? fight->GetNode().TryFind("Layer") : nullptr;
    return layer && layer->IsActive();
}

// A safe's opening, or the reveal of a new capo, stands over every screen.
bool SafeOpening() {
    const OpenSafeUI* opening = Scene::Find<OpenSafeUI>();
    const Node* background = opening ? opening->GetNode().TryFind("BackgroundOpenSafeGO") : nullptr;
    return background && background->IsActive();
}

const char* TabName(GameUI::BottomPanelState tab) {
    switch (tab) {
        case GameUI::BottomPanelState::Street: return "tab Street";
        case GameUI::BottomPanelState::Capo: return "tab Capo";
        case GameUI::BottomPanelState::Shop: return "tab SafeShop";
        case GameUI::BottomPanelState::Office: return "tab Office";
        case GameUI::BottomPanelState::Fight: return "tab Fight";
    }
    return "tab ?";
}

std::string Amount(const char* name, double value) { return std::string(name) + " is " + std::to_string(value); }

std::optional<std::string> Check() {
    if (!Ready()) return std::nullopt;
    const GameHandler& hub = GameHandler::instance();
    for (const auto& [name, value] : {std::pair{"the cash", hub.CurrentCash},
                                      {"the cigars", hub.CurrentCigar},
                                      {"the income", hub.CurrentProfitPerSecond}}) {
        if (!std::isfinite(value) || value < 0) return Amount(name, value);
    }
    if (hub.CurrentDiamond < 0) return Amount("the diamonds", hub.CurrentDiamond);

    const GameDataModel& game = PersistData::instance().GameData;
    for (const auto& [id, capo] : game.Managers) {
        if (capo.CapoNumber < 0 || capo.CapoEligibleSelectedNumber < 0 ||
            capo.CapoEligibleSelectedNumber > capo.CapoNumber)
            return "capo " + std::to_string(id) + " has " + std::to_string(capo.CapoNumber) + " cards, " +
                   std::to_string(capo.CapoEligibleSelectedNumber) + " of them set aside";
    }
    for (const auto& [id, item] : game.Stashs) {
        if (item.Value < 0) return "the stash holds " + std::to_string(item.Value) + " of item " + std::to_string(id);
    }
    std::map<int, int> runs;
    for (const BusinessModel& business : game.Businesses) {
        if (!std::isfinite(business.ProfitStorage) || business.ProfitStorage < 0)
            return Amount(("the uncollected profit of business " + std::to_string(business.Id)).c_str(),
                          business.ProfitStorage);
        if (business.ManagerId == 0) continue;
        if (const auto [other, fresh] = runs.emplace(business.ManagerId, business.Id); !fresh)
            return "capo " + std::to_string(business.ManagerId) + " runs businesses " + std::to_string(other->second) +
                   " and " + std::to_string(business.Id);
    }

    // Each back action belongs to a screen that is open: a board, a fight, or a tab other than the street.
    const Component* tabs = Scene::Find<GameUI>();
    const Component* fight = Scene::Find<FightUI>();
    // The key is off only while something is open that holds it: a fight, a new rank, a safe opening, a spin.
    if (!BackSystem::Instance().IsBackAvailble() && !FightOpen() && !Board::IsAnyShown() && !SafeOpening())
        return std::string("the back key is off, with nothing open");
    for (const Component* owner : BackSystem::Instance().Owners()) {
        if (!owner)
            return std::string("the back key holds an action of no screen, on the ") +
                   TabName(GameUI::instance().CurrentTab());
        // The tabs and the fight's screen stay on; their actions belong to a tab away from the street, an open fight.
        const bool open = owner == tabs    ? !GameUI::instance().IsStreetPanel()
                          : owner == fight ? FightOpen()
                                           : Showing(*owner);
        if (!open) return "the back key would act for " + owner->GetNode().Path() + ", which is closed";
    }
    return std::nullopt;
}

bool AtHome() { return Ready() && GameUI::instance().IsStreetPanel() && !Board::IsAnyShown() && !FightOpen(); }

const Node* Topmost();

bool IsOverlay(const Node& node) {
    const Node* overlay = Scene::instance().Root().TryFind("Main/Overlay");
    return overlay && node.IsWithin(*overlay);
}

// The board on top is left by one of its buttons that a tap reaches: one that says it leads out, or else the first.
// While none can be reached, as while the board moves, there is none.
std::string WayOut() {
    if (!Ready()) return "";
    // The board on top, or a screen over every board such as a safe's opening; never a tab's page, whose buttons lead
    // further away.
    const Node* screen = Topmost();
    if (!screen || !(screen->TryGetInParents<Board>() || IsOverlay(*screen))) return "";
    std::string first, byVideo;
    for (const Button* button : screen->GetAll<Button>()) {
        const Node& node = button->GetNode();
        if (!node.IsActive() || !button->IsInteractable() || !button->HasAction()) continue;
        const std::vector<PointerTarget*> under = Pointer::RayCast(node.ScreenBounds().Centre());
        if (under.empty() || !under.front()->GetNode().IsWithin(node)) continue;
        // A player looking for the way out takes the button that says so, and one that needs no video, which may
        // never come, when there is such a one. A board that only a choice closes is left by the button that makes
        // it, not by its choices.
        const std::string& name = node.Name();
        const bool video = name.find("WithAds") != std::string::npos || name.find("Video") != std::string::npos;
        for (const char* way : {"Claim", "Collect", "Confirm", "Close", "Ok", "Home", "Pick"}) {
            if (name.find(way) == std::string::npos) continue;
            if (!video) return node.Path();
            if (byVideo.empty()) byVideo = node.Path();
        }
        if (first.empty()) first = node.Path();
    }
    return byVideo.empty() ? first : byVideo;
}

// Where the back key does nothing, the way out of the board on top; else the back key.
std::string WayHome() {
    if (!Ready()) return "";
    const BackSystem& back = BackSystem::Instance();
    const std::vector<const Component*> owners = back.Owners();
    if (back.IsBackAvailble() &&
        std::any_of(owners.begin(), owners.end(), [](const Component* owner) { return owner; }))
        return "";
    return WayOut();
}

// What a tap in the middle of the screen reaches: a board, the tutorial's talk over all, an open fight, or the tab's
// page; none on the street itself.
const Node* Topmost() {
    if (!Ready()) return nullptr;
    const std::vector<PointerTarget*> hits = Pointer::RayCast(Vec2{});
    if (!hits.empty()) {
        const Node& hit = hits.front()->GetNode();
        if (const Board* board = hit.TryGetInParents<Board>()) return &board->GetNode();
        if (const Node* overlay = Scene::instance().Root().TryFind("Main/Overlay"); overlay && hit.IsWithin(*overlay)) {
            const Node* screen = &hit;
            while (screen->Parent() != overlay) screen = screen->Parent();
            return screen;
        }
    }
    if (FightOpen()) return Scene::Find<FightUI>()->GetNode().TryFind("Layer");
    static constexpr const char* PAGES[] = {"Main/Tabs/Street", "Main/Tabs/Capo", "Main/Tabs/SafeShop",
                                            "Main/Tabs/Office", "Main/Tabs/Fight"};
    const auto tab = static_cast<int>(GameUI::instance().CurrentTab());
    return tab == 0 ? nullptr : Scene::instance().Root().TryFind(PAGES[tab]);
}

// The language board, from the moment that it opens.
bool ChoosesSettings() {
    const Node* language = Scene::instance().Root().TryFind("Main/Boards/Language");
    return language && language->IsActive();
}

// The screens over every board that are no boards themselves, each by the part of the overlay that shows it.
constexpr std::pair<const char*, const char*> OVERLAYS[] = {
    {"talk", "Tutorial/TalkMask"},
    {"safe opening", "OpenSafe/OpenSafePanel"},
    {"capo reveal", "OpenSafe/CapoInfoOpenSafePanel"},
    {"new capo", "OpenSafe/NewCapoPanel"},
    {"safe result", "OpenSafe/ResultCapoPanel"},
    {"purchase sheet", "Sandbox/Purchase"},
    {"video sheet", "Sandbox/Video"},
    {"review sheet", "Sandbox/Review"},
    {"toast", "Toast"},
};

// A talk is seen as the player reads it: typed to its end, its marker asking for a tap.
bool TalkTyped(const Node& overlay) {
    for (const char* side : {"Tutorial/BossSide", "Tutorial/PlayerSide"}) {
        const Node* speaker = overlay.TryFind(side);
        const Node* marker = speaker ? speaker->TryFind("EndMarker") : nullptr;
        if (marker && marker->IsActive()) return true;
    }
    return false;
}

// The boards that are open, in the order of the tree. A board under a node that is switched off is not open, so the
// walk leaves such a branch out: the monkey asks after every action, and most of the tree is off.
void CollectOpen(const Node& node, std::vector<const Board*>& boards) {
    if (!node.IsActive()) return;
    if (const Board* board = node.TryGet<Board>(); board && board->IsEnabled()) boards.push_back(board);
    for (int child = 0; child < node.ChildCount(); ++child) CollectOpen(node.GetChild(child), boards);
}

std::vector<std::string> Shown() {
    std::vector<std::string> shown;
    const Node* overlay = Scene::instance().Root().TryFind("Main/Overlay");
    if (!Ready()) {
        const Node* loading = overlay ? overlay->TryFind("Loading/Main") : nullptr;
        if (loading && loading->IsActive()) shown.push_back("loading");
        return shown;
    }
    // A talk of the tutorial dims everything under it: those screens are not seen until it ends.
    const Node* talk = overlay ? overlay->TryFind(OVERLAYS[0].second) : nullptr;
    if (!talk || !talk->IsActive()) {
        // Only the newest board that darkens the screen has its Dim on: the tabs, the fight and the older boards that
        // darken are out of sight under it.
        std::vector<const Board*> boards;
        const Board* darkening = nullptr;
        CollectOpen(Scene::instance().Root(), boards);
        for (const Board* board : boards) {
            if (const Node* dim = board->GetNode().TryFind("Dim"); dim && dim->IsActiveSelf()) darkening = board;
        }
        if (!darkening) {
            shown.push_back(TabName(GameUI::instance().CurrentTab()));
            if (FightOpen()) shown.push_back("fight");
        }
        for (const Board* board : boards) {
            const bool under = darkening && board != darkening && board->GetNode().TryFind("Dim");
            if (!under) shown.push_back(board->GetNode().Name());
        }
    }
    for (const auto& [name, path] : OVERLAYS) {
        const Node* part = overlay ? overlay->TryFind(path) : nullptr;
        if (part && part->IsActive() && (std::string_view(name) != "talk" || TalkTyped(*overlay)))
            shown.push_back(name);
    }
    const NotifyMissionCompletePanelUI* notices = Scene::Find<NotifyMissionCompletePanelUI>();
    if (notices && notices->ShownCount() > 0) shown.push_back("mission notice");
    return shown;
}

std::vector<std::string> All() {
    std::vector<std::string> all{"loading",    "tab Street", "tab Capo", "tab SafeShop",
                                 "tab Office", "tab Fight",  "fight",    "mission notice"};
    for (const Board* board : Scene::instance().Root().GetAll<Board>()) all.push_back(board->GetNode().Name());
    for (const auto& [name, path] : OVERLAYS) all.push_back(name);
    return all;
}

// A player some weeks in: a later street with every tab open, diamonds to spend, and capos from safes. It is made by
// the developer's short cuts and by the rules that grant capos, and is then saved and loaded as any game is.
void MakeLate(int choice) {
    const int maxRank = RankConfig::instance().m_MaxRank;
    const auto rank = static_cast<std::uint8_t>(std::min(maxRank, 3 + choice % std::max(1, maxRank - 2)));
    TutorialController::instance().CheatHideTutorial(true);
    GameHandler& hub = GameHandler::instance();
    hub.CheatPrestige(rank);
    hub.AddDiamond(50'000);
    hub.AddCash(1e6 * std::pow(10.0, rank));
    hub.AddCigar(1e5);
    const std::vector<tagManagerConfig>& capos = ManagerConfig::instance().m_Managers;
    for (std::size_t i = 0; i < capos.size(); i += 1 + choice % 3)
        SafeController::instance().OpenRewardCapo(capos[i].ManagerId, 1 + static_cast<int>(i % 4));
    std::vector<std::uint8_t>& tabs = PersistData::instance().GameData.ListBottomUnlock;
    tabs.assign(BP_Max, 1);
}

void MakeBusiest() {
    const int maxRank = RankConfig::instance().m_MaxRank;
    MakeLate(maxRank - 3);
    GameHandler::instance().AddCash(1e60);
    std::vector<BusinessHandler*> businesses = Scene::instance().Root().GetAll<BusinessHandler>();
    for (BusinessHandler* business : businesses) {
        if (!business->IsOwned()) business->BuyWithCash();
    }
    for (BusinessHandler* business : businesses) {
        if (!business->IsOwned()) continue;
        business->Upgrade(100);
        if (business->HasFreeManager()) {
            for (const auto& [id, capo] : PersistData::instance().GameData.Managers) {
                if (capo.Unlocked && business->WouldAutomate(&capo)) {
                    business->AssignManager(id);
                    break;
                }
            }
        }
    }
}

double TimeSave() {
    using Clock = std::chrono::steady_clock;
    MemoryFiles memory;
    memory.CreateFolder("/data/userData");
    SaveSlot slot(memory, "/data/userData/data.dat");
    const Clock::time_point start = Clock::now();
    slot.Write(PersistData::instance().GameData);
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void Follow(Driver& driver, int rank, const std::function<bool()>& until) {
    FollowTutorial(driver, rank, OstrelProbe(), until);
}

}  // namespace

GameProbe OstrelProbe() {
    return {Check, AtHome,   WayHome,     Topmost,  ChoosesSettings, Shown,     All,
            Ready, MakeLate, MakeBusiest, TimeSave, Follow,          TourStops, WayOut};
}

}  // namespace ostrel
