#include "game/TutorialFollower.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Drive.h"
#include "Driver.h"
#include "ShownNumbers.h"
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
constexpr int CAMPAIGN_RANK = 4;               // From which the campaign is fought unasked, the tutorial over.
constexpr int SAFES_AT_ONCE = 8;               // Opened at each visit of the safe shop, while there are keys.
constexpr int CONDITIONS = 4;                  // Rows of cards that an evolution asks for, at most.
constexpr int DRAGS = 3;                       // Of the street, to bring a building into the open.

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
    Follower(Driver& driver, const GameProbe& probe)
        : driver_(driver), probe_(probe), trace_(std::getenv("OSTREL_FOLLOW_TRACE") != nullptr) {
        if (const char* from = std::getenv("OSTREL_FOLLOW_DUMP")) dumpFrom_ = std::atof(from);
    }

    void Run(int rank, const std::function<bool()>& until) {
        start_ = driver_.ClockTicks();
        double played = 0;  // Seconds of play, the breaks aside.
        for (int round = 0; round < MAX_ROUNDS; ++round) {
            if (until && until()) return;
            if (Rank() >= rank && Settled()) {
                if (trace_)
                    std::fprintf(stderr, "rank %d after %.1f hours of play, %.2f days\n", Rank(), played / 3600,
                                 Since(start_) / DAY);
                return;
            }
            if (played > (until ? UNTIL_SECONDS : MAX_SECONDS) || Since(start_) > MAX_DAYS * DAY) break;
            const std::int64_t before = driver_.ClockTicks();
            Act(round);
            played += Since(before);
            if (!until) TakeABreak(played);
        }
        if (trace_) Dump();
        std::string missions = missions_.substr(missions_.find('|') + 1);
        std::ranges::replace(missions, '|', ',');
        throw StepFailure("the newcomer is stuck at rank " + std::to_string(Rank()) + " with the missions " + missions +
                          "; last " + doing_);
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
            if (trace_)
                std::fprintf(stderr, "%9.1f missions %s, cash %s, income %s\n", Since(start_), missions.c_str(),
                             TextOf("TopBar/Cash/CashText").c_str(), TextOf("TopBar/Income/IncomeText").c_str());
            missions_ = missions;
            movedAt_ = played;
            return;
        }
        if (played - movedAt_ < STANDSTILL && played - sittingFrom_ < SITTING) return;
        Did("a break");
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
        Did("tap " + path);
        driver_.Wait(seconds);
        return true;
    }
    // What was last done, for the failure's message, and for the trace that OSTREL_FOLLOW_TRACE asks for.
    void Did(std::string what) {
        doing_ = std::move(what);
        if (trace_) std::fprintf(stderr, "%9.1f %s\n", Since(start_), doing_.c_str());
        if (dumpFrom_ && Since(start_) >= *dumpFrom_ && Since(start_) <= *dumpFrom_ + 60) Dump();
    }
    void Dump() {
        for (const std::string& line : driver_.List()) std::fprintf(stderr, "    %s\n", line.c_str());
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

    int Rank() { return ShownNumber(TextOf("PlayerInfoButton/RankText")); }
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
            if (!TryTap(answer, 2)) continue;
            if (std::string_view(answer).ends_with("CapoConfirmButton")) CaposChanged();
            return;
        }
        // The day's reward of the calendar, which greets the player on a new day; the board is left by its close.
        if (Enabled("LoginCalendar/CollectButton") && TryTap("LoginCalendar/CollectButton", 2)) return;
        if (Shows("MissionDetail/CloseButton")) {
            if (!TryTap("MissionDetail/ClaimButton", 3) && !TryTap("MissionDetail/DoButton", 2))
                TryTap("MissionDetail/CloseButton");
            return;
        }
        if (Shows("FightScreen/FightButton")) return (void)Fight();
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
        Did("back");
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
        if (Shows("BottomBar/Fight/Look/On")) return (void)FightTab();
        if (Shows("BottomBar/Capo/Look/On")) return TrainCapos();
        if (Shows("BottomBar/SafeShop/Look/On")) return (void)OpenSafes();
        // A business, named in quotes, to which the camera has gone.
        const std::size_t open = title.find('"'), close = title.rfind('"');
        if (led && open != close)
            return Business(Named(title.substr(open + 1, close - open - 1)), title.starts_with("Automate"));
        // Cash or levels in all: every business goes up as far as its cash goes.
        for (const std::string& name : Businesses()) {
            if (OpenBuilding(name)) UpgradeHere(name);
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
        if (OpenBuilding(name)) UpgradeHere(name, automate);
        Wait(2);
    }

    // Where a tap on the building's own figure lands, in reference pixels from the top left; none when it is hidden.
    std::optional<Vec2> FigurePoint(const std::string& name) {
        const Node* figure = Find(Building(name) + "/Animation");
        if (!figure || figure->ChildCount() == 0 || !figure->IsActive()) return std::nullopt;
        const Vec2 centre = figure->GetChild(0).ScreenBounds().Centre();
        return Vec2{centre.x + SCREEN_SIZE.x / 2, SCREEN_SIZE.y / 2 - centre.y};
    }
    // Clear of the edges, the bars at the top and the bottom bar.
    static bool InTheOpen(Vec2 point) {
        return point.x >= 60 && point.x <= SCREEN_SIZE.x - 60 && point.y >= 400 && point.y <= SCREEN_SIZE.y - 300;
    }

    // By the building's own figure, where a player taps it; a building at the edge of the screen or beyond it is
    // brought into the open first by a drag of the street, as a player does.
    bool OpenBuilding(const std::string& name) {
        std::optional<Vec2> point = FigurePoint(name);
        for (int drag = 0; drag < DRAGS && point && !InTheOpen(*point); ++drag) {
            const Vec2 middle = SCREEN_SIZE * 0.5f;
            const Vec2 to = middle + (middle - *point) * 0.8f;
            Did("drag the street to " + name);
            driver_.Press(middle,
                          {std::clamp(to.x, 60.f, SCREEN_SIZE.x - 60), std::clamp(to.y, 60.f, SCREEN_SIZE.y - 60)}, 10);
            driver_.Wait(1);
            point = FigurePoint(name);
        }
        if (!point || !InTheOpen(*point)) return false;
        CollectAll();
        Did("tap the building " + name);
        driver_.Tap(*point);
        driver_.Wait(1);
        if (Shows("Upgrade/UpgradeButton")) return true;
        GoHome();
        return false;
    }

    // The street's buildings stand in the order in which they are bought, and those owned show their takings: the last
    // of these is the newest business, which earns the most.
    std::string Newest() {
        std::string newest;
        for (const std::string& name : Businesses()) {
            if (Shows(Building(name) + "/Canvas/Widget")) newest = name;
        }
        return newest;
    }

    // On an open upgrade board: a capo is put in charge when none is, or in the place of one who earns less, looked
    // at again whenever the capos have changed, or at once, when a mission asks for the business to be automated and
    // its Auto shows OFF; and the business goes up as far as it can.
    void UpgradeHere(const std::string& name, bool automate = false) {
        const bool newest = name == Newest();
        const bool off = automate && TextOf("Upgrade/ManagerSlot/Automation/AutoText") == "OFF";
        const auto seen = seatSeen_.find(name);
        const bool changed = seen == seatSeen_.end() || seen->second != capoChanges_;
        if (TryTap("Upgrade/ManagerAssignNotActiveButton") ||
            ((off || changed) && TryTap("Upgrade/ManagerAssignButton"))) {
            seatSeen_[name] = capoChanges_;
            ChooseCapo(automate, newest);
            // With no capo to put there, the list goes and the board stays.
            TryTap("CapoList/Frame/Body/CloseButton");
        }
        TryTap("Upgrade/x1Button", 0.2f);
        if (!Saving()) TryTap("Upgrade/UpgradeButton");
        TryTap("Upgrade/CloseButton");
    }

    // A business that a mission asks to be taken, and whose price an hour of income comes to, is saved for: the cash
    // goes into no levels meanwhile.
    bool Saving() {
        const auto& [name, price] = savingFor_;
        bool asked = false;
        for (const std::string& tile : Tiles())
            asked = asked || TextOf(tile + "/Running/TitleText").ends_with('"' + name + '"');
        const double cash = ShownAmount(TextOf("TopBar/Cash/CashText")).value_or(0),
                     income = ShownAmount(TextOf("TopBar/Income/IncomeText")).value_or(0);
        return asked && price > cash && price - cash <= income * SITTING;
    }

    int LevelOf(const std::string& row) { return ShownNumber(TextOf(row + "/ManagerButton/LevelText")); }
    // The income multiplier that a capo's row or card shows.
    double IncomeOf(const std::string& capo) { return ShownAmount(TextOf(capo + "/IncomeText")).value_or(0); }

    // From the business's list of capos, best first. For a business that a mission asks to be automated, one whose row
    // says that he would run it by himself: one who works nowhere else if there is one, else one moved from where he
    // works; when none would, the highest of them is raised from his board, while his row shows that cigars can raise
    // him, and seated. For another business, the best who works nowhere else, one who would run it by himself first;
    // the newest business, which earns the most, takes the best of all from where he works when there is no other. So
    // a capo is never moved back and forth between two businesses of his kind. A capo in charge gives way only to one
    // who earns more, and runs the business by himself if he did.
    void ChooseCapo(bool automate, bool newest) {
        const std::string list = "CapoList/Frame/Body/Sheet/List/Content";
        std::vector<std::string> rows;
        if (const Node* content = Find(list)) {
            for (const Node* row : content->Children()) {
                if (row->IsActive()) rows.push_back(list + "/" + row->Name() + "/Item");
            }
        }
        if (rows.empty()) return;
        auto runs = [&](const std::string& capo) { return TextOf(capo + "/Automation/AutoText") == "ON"; };
        auto idle = [&](const std::string& row) { return !Shows(row + "/Working"); };
        auto first = [&](auto&&... wanted) {
            const auto found = std::ranges::find_if(rows, [&](const std::string& row) { return (wanted(row) && ...); });
            return found == rows.end() ? std::string() : *found;
        };
        std::string chosen;
        if (automate) {
            chosen = first(runs, idle);
            if (chosen.empty()) chosen = first(runs);
            if (chosen.empty()) {
                chosen = *std::ranges::max_element(rows, {}, [&](const std::string& row) { return LevelOf(row); });
                if (Shows(chosen + "/NotifyUpgrade") && TryTap(chosen + "/ManagerButton", 1.5f)) {
                    for (int level = 0; level < LEVELS_AT_ONCE && Enabled("CapoDetail/UpgradeButton"); ++level)
                        RaiseCapo();
                    TryTap("CapoDetail/CloseButton");
                }
            }
        } else {
            chosen = first(idle, runs);
            if (chosen.empty()) chosen = first(idle);
            if (chosen.empty() && newest) chosen = first(runs);
            if (chosen.empty() && newest) chosen = rows.front();
            const std::string active = "CapoList/Frame/Body/Sheet/ManagerActive";
            if (!chosen.empty() && Shows(active) &&
                (IncomeOf(chosen) <= IncomeOf(active) || (runs(active) && !runs(chosen))))
                chosen.clear();
        }
        if (!chosen.empty() && TryTap(chosen + "/AssignButton")) TryTap("Reassign/YesButton");
    }

    void Take(const std::string& name) {
        if (!TryTap(Building(name) + "/Canvas/Lock")) return Wait(2);
        if (Enabled("Take/BuyWithCashButton")) {
            TryTap("Take/BuyWithCashButton", 3);
            return;
        }
        if (const double price = ShownAmount(TextOf("Take/BuyWithCashButton/PriceText")).value_or(0); price > 0)
            savingFor_ = {name, price};
        if (TryTap("Take/TakeWithFightButton", 3)) return (void)Fight();
        TryTap("Take/CloseButton");
        Wait(5);
    }

    // The field is cleared, by a tap on each capo on it, of those whom an earlier fight left there; then the bench's
    // cards go in, the strongest first as the bench lists them, as many as the field takes; and the fight is waited
    // out. True when it was won.
    bool Fight() {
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
            return false;
        }
        for (float waited = 0; waited < FIGHT_SECONDS; waited += 2) {
            if (TryTap("Victory/ClaimButton", 4)) return true;
            if (TryTap("Defeat/OkButton", 4)) return false;
            driver_.Wait(2);
        }
        return false;
    }

    // The cigars that the campaign earned come up in a board of their own as the tab opens, over its buttons: they
    // are collected first, and the next fight begun once the board has gone. Whether a fight was fought and won.
    std::optional<bool> FightTab() {
        bool instant = false;  // The instant fight is looked at once: its board says whether a free one is left.
        for (int look = 0; look < 3; ++look) {
            if (Enabled("Idle/ClaimButton")) TryTap("Idle/ClaimButton", 2);
            TryTap("CigarIncome/CollectButton", 2);
            if (!instant && Enabled("Modes/InstantFightButton") && TryTap("Modes/InstantFightButton", 1.5f)) {
                instant = true;
                if (Enabled("InstantFight/FreeButton") && TryTap("InstantFight/FreeButton", 3)) {
                    TryTap("InstantFightReward/CollectButton", 2);
                } else {
                    TryTap("InstantFight/Frame/CloseButton");
                }
                continue;
            }
            // The first fight is begun, the later ones are the next on the ladder.
            if (TryTap("BeginFightButton", 2) || TryTap("Ladder/Next/CigarFightButton", 2)) {
                if (TryTap("CigarFight/FightButton", 3)) return Fight();
                return std::nullopt;
            }
            Wait(1);
        }
        return std::nullopt;
    }

    // A level of the capo whose board is open, for cigars.
    void RaiseCapo() {
        if (TryTap("CapoDetail/UpgradeButton", 0.5f)) CaposChanged();
    }
    // A capo went up, or came: the campaign is worth another fight, and the seats another look.
    void CaposChanged() {
        campaignHeld_ = false;
        ++capoChanges_;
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
            for (int level = 0; level < LEVELS_AT_ONCE && Enabled("CapoDetail/UpgradeButton"); ++level) RaiseCapo();
            // A capo with the cards for it is evolved, as the sign on his board says.
            if (Shows("CapoDetail/NotifyEvolveImage") && TryTap("CapoDetail/UpgradeStarButton", 1.5f)) Evolve();
            TryTap("CapoDetail/CloseButton");
        }
        GoHome();
    }

    // On the evolution's board, each row of cards that another capo pays for, and that none pays yet, is tapped, and
    // of the capos that its list offers the one with the most cards to spare picked; then the evolution is made, or
    // the board closed when it cannot be.
    void Evolve() {
        for (int row = 0; row < CONDITIONS && !Enabled("Evolve/EvolveButton"); ++row) {
            const std::string condition = "Evolve/CapoConditions/Condition_" + std::to_string(row);
            if (!Shows(condition)) break;
            const std::string count = TextOf(condition + "/CapoNumText");
            if (!Enabled(condition) || ShownNumber(count) >= ShownNumber(count.substr(count.find('/') + 1))) continue;
            if (!TryTap(condition)) continue;
            std::string best;
            int most = 0;
            if (const Node* list = Find("Evolve/CapoEligibleList")) {
                for (const Button* button : list->GetAll<Button>()) {
                    const Node& candidate = button->GetNode();
                    const std::string path = "Evolve/CapoEligibleList/" + candidate.Name();
                    const std::string cards = TextOf(path + "/CapoNumText");
                    const int spare = ShownNumber(cards.substr(cards.find('/') + 1)) - ShownNumber(cards);
                    if (candidate.Name().starts_with("Candidate_") && Enabled(path) && spare > most)
                        best = path, most = spare;
                }
            }
            if (!best.empty()) TryTap(best);
            TryTap("Evolve/CloseBoardCapoEligibleButton");
        }
        if (Enabled("Evolve/EvolveButton") && TryTap("Evolve/EvolveButton", 2) && !Shows("Evolve/EvolveButton")) {
            CaposChanged();
        } else {
            TryTap("Evolve/Frame/CloseButton");
        }
    }

    // The free safe, and a golden or a mystery one for each of their keys.
    bool OpenSafes() {
        if (!Shows("BottomBar/SafeShop/Look/On") && !TryTap("BottomBar/SafeShop", 2)) return false;
        for (int safe = 0; safe < SAFES_AT_ONCE; ++safe) {
            if (TryTap("FreeSafeGO/FreeState/FreeGO", 3)) {
                TryTap("BuyFreeButton", 6);
            } else if (TryTap("GoldenSafeGO/BuyWithKey", 3) || TryTap("MysterySafeGO/BuyWithKey", 3)) {
                if (!Enabled("Buyx1WithKeyButton") || !TryTap("Buyx1WithKeyButton", 6)) break;
            } else {
                break;
            }
            for (const char* answer : {"OpenSafeButton", "NewCapoConfirmButton", "ResultCapoConfirmButton"})
                TryTap(answer, 5);
            CaposChanged();
        }
        GoHome();
        return true;
    }

    // Past the tutorial the campaign's next fight is fought at each visit of the Fight tab, as its cigars are what
    // makes the capos stronger; after a fight lost it waits until a capo has gone up.
    void Strengthen() {
        if (!Shows("BottomBar/Capo/Locked")) TrainCapos();
        if (!Shows("BottomBar/SafeShop/Locked")) OpenSafes();
        if (!Shows("BottomBar/Fight/Locked") && TryTap("BottomBar/Fight", 2)) {
            if (Rank() >= CAMPAIGN_RANK && !campaignHeld_) {
                if (FightTab() == false) campaignHeld_ = true;
            } else {
                if (Enabled("Idle/ClaimButton")) TryTap("Idle/ClaimButton", 2);
                TryTap("CigarIncome/CollectButton", 2);
            }
            GoHome();
        }
    }

    Driver& driver_;
    const GameProbe& probe_;
    const bool trace_;
    std::optional<double>
        dumpFrom_;  // Seconds since the start, from which a minute's taps are each followed by a list.
    std::int64_t start_ = 0;
    std::string doing_ = "nothing";
    bool campaignHeld_ = false;                 // A fight of the campaign was lost, and no capo has gone up since.
    std::pair<std::string, double> savingFor_;  // The business that was last found dearer than the cash, and its price.
    int capoChanges_ = 0;                       // Levels, stars and new capos, counted
    std::map<std::string, int> seatSeen_;       // as they stood when the seat of each business was last looked at.
    std::size_t turn_ = 0;
    std::string missions_;  // The rank and the missions on the bar, as they were last seen to move.
    double movedAt_ = 0, sittingFrom_ = 0;
};

}  // namespace

void FollowTutorial(Driver& driver, int rank, const GameProbe& probe, const std::function<bool()>& until) {
    Follower(driver, probe).Run(rank, until);
}

}  // namespace ostrel
