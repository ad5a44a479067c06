#include "game/TutorialFollower.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Drive.h"
#include "Driver.h"
#include "engine/runtime/DateTime.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace ostrel {
namespace {

constexpr int MAX_ROUNDS = 40'000;
constexpr double MAX_SECONDS = 24 * 3600.0;    // Of play, on the simulated clock, the breaks aside,
constexpr double UNTIL_SECONDS = 48 * 3600.0;  // or, on the way to a screen, on the later streets, of a longer game.
constexpr double DAY = 86'400, MAX_DAYS = 20;  // Since the first round, breaks and all.
constexpr double STANDSTILL = 10 * 60.0;       // Seconds of play in which no mission moved, or
constexpr double SITTING = 3600.0;             // that the game was open, before
constexpr double BREAK = 3 * 3600.0;           // a break of this long, the game closed.
constexpr int STRENGTHEN_EVERY = 6;            // Rounds on the missions between two visits of the capos and the safes.
constexpr float FIGHT_SECONDS = 120;           // The longest that a fight is waited for.
constexpr int FIELD = 5;                       // Capos in a fight.
constexpr int LEVELS_AT_ONCE = 10;             // Of a capo, at each visit of the capos.

// Boards that are answered in one way only, in the order that a player meets them.
constexpr const char* ANSWERS[] = {
    "OfflineCash/OkButton",
    "OpenSafeButton",
    "NewCapoConfirmButton",
    "ResultCapoConfirmButton",
    "Victory/ClaimButton",
    "Defeat/OkButton",
    "CigarIncome/CollectButton",
    "NewRank/ConfirmButton",
    "NewRank/ClaimButton",
    "PrestigeReward/GoButton",
    "NewStreetButton",
    "MaskOpenSafeButton",
    "InstantFightReward/CollectButton",
};

Node* Find(const std::string& path) { return Scene::instance().Root().TryFind(path); }

class Follower {
public:
    Follower(Driver& driver, const GameProbe& probe) : driver_(driver), probe_(probe) {}

    void Run(int rank, const std::function<bool()>& until) {
        const std::int64_t start = driver_.ClockTicks();
        double played = 0;  // Seconds of play, the breaks aside.
        for (int round = 0; round < MAX_ROUNDS; ++round) {
            if (until && until()) return;
            if (Rank() >= rank && Settled()) return;
            if (played > (until ? UNTIL_SECONDS : MAX_SECONDS) || Since(start) > MAX_DAYS * DAY) break;
            const std::int64_t before = driver_.ClockTicks();
            Act(round);
            played += Since(before);
            if (!until) TakeABreak(played);
        }
        throw StepFailure("the newcomer is stuck at rank " + std::to_string(Rank()) + ", last " + doing_);
    }

private:
    double Since(std::int64_t ticks) const {
        return static_cast<double>(driver_.ClockTicks() - ticks) / TICKS_PER_SECOND;
    }

    // Missions that wait for the clock (a free safe, cigars, a squad strong enough to win) keep the newcomer at home
    // for a while: the missions on the bar have not moved in so long, so the game is closed and opened again later,
    // as a player does.
    void TakeABreak(double played) {
        // The bar is away while another tab is open.
        const std::vector<std::string> tiles = Tiles();
        if (tiles.empty()) return;
        std::string missions = std::to_string(Rank());
        for (const std::string& tile : tiles)
            missions += "|" + TextOf(tile + "/Running/TitleText") + " " + TextOf(tile + "/Running/BarText");
        if (missions != missions_) {
            missions_ = missions;
            movedAt_ = played;
            return;
        }
        if (played - movedAt_ < STANDSTILL && played - sittingFrom_ < SITTING) return;
        doing_ = "a break";
        driver_.Restart(BREAK);
        movedAt_ = sittingFrom_ = played;
    }

    bool Shows(const std::string& path) {
        try {
            driver_.Expect(path, std::nullopt);
            return true;
        } catch (const StepFailure&) {
            return false;
        }
    }
    // A tap on what a tap reaches; false, and nothing done, for what is hidden, covered or off screen.
    bool TryTap(const std::string& path, float seconds = 1) {
        try {
            driver_.Tap(path);
        } catch (const StepFailure&) {
            return false;
        }
        doing_ = "tap " + path;
        driver_.Wait(seconds);
        return true;
    }
    bool Enabled(const std::string& path) {
        const Node* node = Find(path);
        const Button* button = node ? node->TryGet<Button>() : nullptr;
        return Shows(path) && button && button->IsInteractable();
    }
    std::string TextOf(const std::string& path) {
        const Node* node = Find(path);
        if (!node) return "";
        for (const Text* text : node->GetAll<Text>()) {
            if (text->GetNode().IsActive()) return AsRead(text->PlainText());
        }
        return "";
    }
    void Wait(float seconds) {
        doing_ += ", wait";
        driver_.Wait(seconds);
    }

    int Rank() {
        const std::string text = TextOf("PlayerInfoButton/RankText");
        const std::size_t digit = text.find_first_of("0123456789");
        return digit == text.npos ? 0 : std::stoi(text.substr(digit));
    }
    // The street with nothing over it, and no talk to come: one is asked for a moment after what starts it.
    bool Settled() {
        for (int look = 0; look < 2; ++look) {
            if (!probe_.AtHome() || Shows("Tutorial/TalkMask") || Shows("NewStreetButton")) return false;
            if (look == 0) driver_.Wait(3);
        }
        return true;
    }

    void Act(int round) {
        if (!probe_.Ready()) return driver_.Wait(1);
        if (TryTap("Tutorial/TalkMask")) return;
        for (const char* answer : ANSWERS) {
            if (TryTap(answer, 2)) return;
        }
        if (Shows("MissionDetail/CloseButton")) {
            if (!TryTap("MissionDetail/ClaimButton", 3) && !TryTap("MissionDetail/DoButton", 2))
                TryTap("MissionDetail/CloseButton");
            return;
        }
        if (Shows("FightScreen/FightButton")) return Fight();
        if (!probe_.AtHome()) return GoHome();
        if (Shows("Tutorial/GuideArrow") && FollowArrow()) return;
        if (round % STRENGTHEN_EVERY == STRENGTHEN_EVERY - 1) return Strengthen();
        WorkOnMissions();
    }

    // The back key closes what is open over a tab; the Street tab leads back from the others.
    void GoHome() {
        if (probe_.AtHome()) return;
        if (!Shows("BottomBar/Street/Look/On") && TryTap("BottomBar/Street", 2)) return;
        // A screen that the back key leaves open says which of its buttons leads out.
        if (const std::string way = probe_.WayHome(); !way.empty() && TryTap(way)) return;
        doing_ = "back";
        driver_.Back();
        driver_.Wait(1);
    }

    // The arrow on the safe shop or on the Capos tab leads there; on the mission bar, to the missions.
    bool FollowArrow() {
        const Node* arrow = Find("Tutorial/GuideArrow");
        const Vec2 tip = arrow->ScreenBounds().Centre();
        std::string nearest;
        float best = 0;
        for (const char* target : {"Missions/Bar", "BottomBar/SafeShop", "BottomBar/Capo"}) {
            const Node* node = Find(target);
            if (!node) continue;
            const Vec2 gap = node->ScreenBounds().Centre() - tip;
            const float distance = std::hypot(gap.x, gap.y);
            if (nearest.empty() || distance < best) nearest = target, best = distance;
        }
        if (nearest == "BottomBar/SafeShop") return OpenSafes(), true;
        if (nearest == "BottomBar/Capo") return TrainCapos(), true;
        return false;
    }

    std::vector<std::string> Tiles() {
        std::vector<std::string> tiles;
        if (const Node* bar = Find("Missions/Tiles")) {
            for (const Node* tile : bar->Children()) {
                if (tile->IsActive()) tiles.push_back("Missions/Tiles/" + tile->Name());
            }
        }
        return tiles;
    }

    // A finished mission is claimed; else the next in turn is opened, and its Do followed to where it leads.
    void WorkOnMissions() {
        CollectAll();
        const std::vector<std::string> tiles = Tiles();
        if (tiles.empty()) return Wait(3);
        for (const std::string& tile : tiles) {
            if (Shows(tile + "/Completed") && TryTap(tile)) {
                TryTap("MissionDetail/ClaimButton", 3);
                return;
            }
        }
        const std::string tile = tiles[turn_++ % tiles.size()];
        const std::string title = TextOf(tile + "/Running/TitleText");
        if (!TryTap(tile)) return Wait(2);
        if (TryTap("MissionDetail/ClaimButton", 3)) return;
        const bool led = TryTap("MissionDetail/DoButton", 2.5f);
        if (!led) TryTap("MissionDetail/CloseButton");
        if (Shows("BottomBar/Fight/Look/On")) return FightTab();
        if (Shows("BottomBar/Capo/Look/On")) return TrainCapos();
        if (Shows("BottomBar/SafeShop/Look/On")) return (void)OpenSafes();
        // A business, named in quotes, to which the camera has gone.
        const std::size_t open = title.find('"'), close = title.rfind('"');
        if (led && open != close)
            return Business(Named(title.substr(open + 1, close - open - 1)), title.starts_with("Automate"));
        // Cash or levels in all: every business goes up as far as its cash goes.
        for (const std::string& name : Businesses()) {
            if (OpenBuilding(name)) UpgradeHere();
        }
        Wait(3);
    }

    std::vector<std::string> Businesses() {
        std::vector<std::string> names;
        if (const Node* panel = Find("Main/Street/BusinessPanel")) {
            for (const Node* business : panel->Children()) names.push_back(business->Name());
        }
        return names;
    }
    std::string Building(const std::string& name) { return "Main/Street/BusinessPanel/" + name; }
    // The street's name for the business that a title names: its buildings are named in English, and a locked one
    // shows its name in the player's language.
    std::string Named(const std::string& shown) {
        const std::vector<std::string> names = Businesses();
        if (std::ranges::find(names, shown) != names.end()) return shown;
        for (const std::string& name : names) {
            if (TextOf(Building(name) + "/Canvas/Lock/LockBusinessNameText") == '"' + shown + '"') return name;
        }
        return "";
    }

    void CollectAll() {
        for (const std::string& name : Businesses()) TryTap(Building(name) + "/Canvas/Widget/Profit", 0.2f);
    }

    void Business(const std::string& name, bool automate) {
        if (name.empty()) return Wait(2);
        if (Shows(Building(name) + "/Canvas/Lock")) return Take(name);
        if (OpenBuilding(name)) UpgradeHere(automate);
        Wait(2);
    }

    // By the building's own figure, where a player taps it.
    bool OpenBuilding(const std::string& name) {
        const Node* figure = Find(Building(name) + "/Animation");
        if (!figure || figure->ChildCount() == 0 || !figure->IsActive()) return false;
        const Vec2 centre = figure->GetChild(0).ScreenBounds().Centre();
        const Vec2 point{centre.x + SCREEN_SIZE.x / 2, SCREEN_SIZE.y / 2 - centre.y};
        if (point.x < 60 || point.x > SCREEN_SIZE.x - 60 || point.y < 400 || point.y > SCREEN_SIZE.y - 300)
            return false;
        CollectAll();
        doing_ = "tap the building " + name;
        driver_.Tap(point);
        driver_.Wait(1);
        if (Shows("Upgrade/UpgradeButton")) return true;
        GoHome();
        return false;
    }

    // On an open upgrade board: a capo is put in charge when none is, and the business goes up as far as it can.
    void UpgradeHere(bool automate = false) {
        if (TryTap("Upgrade/ManagerAssignNotActiveButton")) {
            ChooseCapo(automate);
            // With no capo to put there, the list goes and the board stays.
            TryTap("CapoList/Frame/Body/CloseButton");
        }
        TryTap("Upgrade/x1Button", 0.2f);
        TryTap("Upgrade/UpgradeButton");
        TryTap("Upgrade/CloseButton");
    }

    // From the business's list of capos, the first; or, for a business that a mission asks to be automated, one whose
    // row says that he would run it by himself, working elsewhere or not, and else the first, raised from his board
    // while his row shows that cigars can raise him.
    void ChooseCapo(bool automate) {
        const std::string list = "CapoList/Frame/Body/Sheet/List/Content";
        std::vector<std::string> rows;
        if (const Node* content = Find(list); content && automate) {
            for (const Node* row : content->Children()) {
                if (row->IsActive()) rows.push_back(list + "/" + row->Name() + "/Item");
            }
        }
        if (rows.empty()) {
            if (TryTap("CapoList/AssignButton") || TryTap("CapoRow/Item/AssignButton")) TryTap("Reassign/YesButton");
            return;
        }
        auto runs = [&](const std::string& row) { return TextOf(row + "/Automation/AutoText") == "ON"; };
        const auto found = std::ranges::find_if(rows, runs);
        const std::string chosen = found == rows.end() ? rows.front() : *found;
        if (!runs(chosen) && Shows(chosen + "/NotifyUpgrade") && TryTap(chosen + "/ManagerButton", 1.5f)) {
            for (int level = 0; level < LEVELS_AT_ONCE && Enabled("CapoDetail/UpgradeButton"); ++level)
                TryTap("CapoDetail/UpgradeButton", 0.5f);
            TryTap("CapoDetail/CloseButton");
        }
        if (TryTap(chosen + "/AssignButton")) TryTap("Reassign/YesButton");
    }

    void Take(const std::string& name) {
        if (!TryTap(Building(name) + "/Canvas/Lock")) return Wait(2);
        if (Enabled("Take/BuyWithCashButton")) {
            TryTap("Take/BuyWithCashButton", 3);
            return;
        }
        if (TryTap("Take/TakeWithFightButton", 3)) return Fight();
        TryTap("Take/CloseButton");
        Wait(5);
    }

    // The field is cleared, by a tap on each capo on it, of those whom an earlier fight left there; then the bench's
    // cards go in, the strongest first as the bench lists them, as many as the field takes; and the fight is waited
    // out.
    void Fight() {
        for (int seat = 1; seat <= FIELD; ++seat)
            TryTap("FightScreen/Layer/Stage/Field/Capo" + std::to_string(seat) + "/Figure", 0.2f);
        if (const Node* cards = Find("FightScreen/Layer/Bottom/Capos/Content")) {
            int seated = 0;
            for (const Node* card : cards->Children()) {
                const Node* check = card->TryFind("CapoSelectedGO");
                if (seated < FIELD && card->IsActive() && check && !check->IsActive() &&
                    TryTap("FightScreen/Layer/Bottom/Capos/Content/" + card->Name(), 0.2f))
                    ++seated;
            }
        }
        // A squad that cannot fight leaves the screen, to be made stronger first.
        if (!TryTap("FightScreen/FightButton") || Shows("FightScreen/FightButton")) {
            TryTap("FightScreen/Layer/Bottom/HomeButton");
            return;
        }
        for (float waited = 0; waited < FIGHT_SECONDS; waited += 2) {
            if (TryTap("Victory/ClaimButton", 4) || TryTap("Defeat/OkButton", 4)) return;
            driver_.Wait(2);
        }
    }

    // The cigars that the campaign earned come up in a board of their own as the tab opens, over its buttons: they
    // are collected first, and the next fight begun once the board has gone.
    void FightTab() {
        for (int look = 0; look < 3; ++look) {
            if (Enabled("Idle/ClaimButton")) TryTap("Idle/ClaimButton", 2);
            TryTap("CigarIncome/CollectButton", 2);
            if (Enabled("Modes/InstantFightButton") && TryTap("Modes/InstantFightButton", 1.5f)) {
                if (!Enabled("InstantFight/FreeButton") || !TryTap("InstantFight/FreeButton", 3))
                    TryTap("InstantFight/Frame/CloseButton");
                continue;
            }
            // The first fight is begun, the later ones are the next on the ladder.
            if (TryTap("BeginFightButton", 2) || TryTap("Ladder/Next/CigarFightButton", 2)) {
                if (TryTap("CigarFight/FightButton", 3)) Fight();
                return;
            }
            Wait(1);
        }
    }

    // Each capo of the tab goes up a level while the cigars last.
    void TrainCapos() {
        if (!Shows("BottomBar/Capo/Look/On") && !TryTap("BottomBar/Capo", 2)) return;
        std::vector<std::string> capos;
        if (const Node* grid = Find("OwnedGrid")) {
            for (const Button* button : grid->GetAll<Button>()) {
                const Node& capo = button->GetNode();
                if (capo.IsActive() && capo.Name().starts_with("Capo_")) capos.push_back("OwnedGrid/" + capo.Name());
            }
        }
        // A level at a time, as far as the cigars go.
        for (const std::string& capo : capos) {
            if (!TryTap(capo)) continue;
            for (int level = 0; level < LEVELS_AT_ONCE && Enabled("CapoDetail/UpgradeButton"); ++level)
                TryTap("CapoDetail/UpgradeButton", 0.5f);
            // A capo with the cards for it is evolved, as the sign on his board says; an evolution that asks for
            // cards of other capos is left.
            if (Shows("CapoDetail/NotifyEvolveImage") && TryTap("CapoDetail/UpgradeStarButton", 1.5f)) {
                TryTap("Evolve/EvolveButton", 2);
                if (Shows("Evolve/EvolveButton")) TryTap("Evolve/Frame/CloseButton");
            }
            TryTap("CapoDetail/CloseButton");
        }
        GoHome();
    }

    // The free safe, and a golden one for each key.
    bool OpenSafes() {
        if (!Shows("BottomBar/SafeShop/Look/On") && !TryTap("BottomBar/SafeShop", 2)) return false;
        for (int safe = 0; safe < 4; ++safe) {
            if (TryTap("FreeSafeGO/FreeState/FreeGO", 3)) {
                TryTap("BuyFreeButton", 6);
            } else if (TryTap("GoldenSafeGO/BuyWithKey", 3)) {
                if (!Enabled("Buyx1WithKeyButton") || !TryTap("Buyx1WithKeyButton", 6)) break;
            } else {
                break;
            }
            for (const char* answer : {"OpenSafeButton", "NewCapoConfirmButton", "ResultCapoConfirmButton"})
                TryTap(answer, 5);
        }
        GoHome();
        return true;
    }

    void Strengthen() {
        if (!Shows("BottomBar/Capo/Locked")) TrainCapos();
        if (!Shows("BottomBar/SafeShop/Locked")) OpenSafes();
        if (!Shows("BottomBar/Fight/Locked")) {
            TryTap("BottomBar/Fight", 2);
            if (Enabled("Idle/ClaimButton")) TryTap("Idle/ClaimButton", 2);
            TryTap("CigarIncome/CollectButton", 2);
            GoHome();
        }
    }

    Driver& driver_;
    const GameProbe& probe_;
    std::string doing_ = "nothing";
    std::size_t turn_ = 0;
    std::string missions_;  // The rank and the missions on the bar, as they were last seen to move.
    double movedAt_ = 0, sittingFrom_ = 0;
};

}  // namespace

void FollowTutorial(Driver& driver, int rank, const GameProbe& probe, const std::function<bool()>& until) {
    Follower(driver, probe).Run(rank, until);
}

}  // namespace ostrel
