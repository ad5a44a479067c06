#include "Autoplay.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <string_view>

#include "Drive.h"
#include "Driver.h"
#include "Monkey.h"
#include "ShownNumbers.h"
#include "platform/Clock.h"

namespace ostrel {
namespace {

using Seen = Driver::Seen;

constexpr float FRAME = 0.1f;  // Seconds; the longest frame that the game is played in.
constexpr double MINUTE = 60, HOUR = 3600, DAY = 86'400;
constexpr int ONE_SITTING = 4;          // The ranks before this one are played without a break.
constexpr double VISIT = 10 * MINUTE;   // Of play, from that rank on,
constexpr double BETWEEN = DAY / 4;     // four times a day: from the start of one visit to the next.
constexpr double SITTING_LIMIT = HOUR;  // Of play, for a rank of the first sitting;
constexpr double VISITS_LIMIT = 20;     // Days, for a later one.
constexpr double FIGHT_ODDS = 0.95;     // The squad's power over the enemies' at which the player fights.
constexpr double DIAMOND_RESERVE = 0;   // Diamonds that the player keeps back from safes.
constexpr double CHECK_EVERY = 2;       // Seconds of play between two checks of the rules.
constexpr double SAVING_FOR = 5 * 60;   // Seconds of income that the player saves up for a business that it needs.
constexpr double MOVE_MARGIN = 1.25;    // How much more a capo must earn in a seat to be moved there.

constexpr std::string_view BOARDS = "Main/Boards/", OVERLAY = "Main/Overlay/", TABS = "Main/Tabs/";
constexpr std::string_view STREET = "Main/Street/BusinessPanel/", BAR = "Main/OverStreet/Missions/";
constexpr std::string_view BOTTOM = "Main/Hud/Hud/BottomBar/";

std::string_view Leaf(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return slash == path.npos ? path : path.substr(slash + 1);
}

// The part of a path after a prefix, up to the next slash: the board of "Main/Boards/Take/Frame".
std::string_view Segment(std::string_view path, std::string_view prefix) {
    if (!path.starts_with(prefix)) return {};
    path.remove_prefix(prefix.size());
    return path.substr(0, path.find('/'));
}

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }

// A player who sees only what is on the screen and acts only by taps and drags. It buys nothing in the store and
// watches no video, and otherwise uses all that the game offers as it opens: the tutorial's talks and hands, the
// missions, the businesses and their capos, safes, fights, the calendar, the contract and the world.
class Player {
public:
    Player(Driver& driver, const GameProbe& probe, int untilRank, std::ostream& report)
        : driver_(driver),
          probe_(probe),
          untilRank_(untilRank),
          report_(report),
          trace_(std::getenv("OSTREL_AUTOPLAY_TRACE") != nullptr) {
        if (const char* from = std::getenv("OSTREL_AUTOPLAY_DUMP")) dumpFrom_ = std::atof(from);
    }

    std::string Play() {
        driver_.SetFrame(FRAME);
        firstStart_ = driver_.ClockTicks();
        AwaitReady(driver_, probe_);
        for (;;) {
            Think();
            if (played_ >= nextCheck_) {
                nextCheck_ = played_ + CHECK_EVERY;
                driver_.CheckContent();
                if (probe_.Check) {
                    if (std::optional<std::string> broken = probe_.Check()) return Where() + ": " + *broken;
                }
            }
            if (rank_ >= untilRank_) break;
            if (rank_ < ONE_SITTING ? played_ - rankPlayed_ > SITTING_LIMIT : Days() - rankDays_ > VISITS_LIMIT) {
                ReportVisits();
                return Where() + ": stuck";
            }
            if (rank_ >= ONE_SITTING && played_ - visitStart_ >= VISIT) EndVisit();
        }
        ReportVisits();
        return "";
    }

    // How many visits bought a business, a business level or a capo level.
    void ReportVisits() {
        if (visits_ > 0)
            report_ << "visits " << visits_ << " bought " << buyingVisits_ << " share "
                    << static_cast<double>(buyingVisits_) / visits_ << "\n";
    }

private:
    // --- Seeing

    void Look() {
        view_ = driver_.Look();
        if (!dumpFrom_ || played_ < *dumpFrom_ || played_ > *dumpFrom_ + 60) return;
        std::fprintf(stderr, "%7.1f sees:\n", played_);
        for (const std::string& line : driver_.List()) std::fprintf(stderr, "        %s\n", line.c_str());
    }

    // The first shown node under a prefix whose own name is the one asked for.
    const Seen* Find(std::string_view within, std::string_view leaf) const {
        for (const Seen& seen : view_) {
            if (seen.Path.starts_with(within) && Leaf(seen.Path) == leaf) return &seen;
        }
        return nullptr;
    }
    std::vector<const Seen*> FindAll(std::string_view within, std::string_view leaf) const {
        std::vector<const Seen*> found;
        for (const Seen& seen : view_) {
            if (seen.Path.starts_with(within) && Leaf(seen.Path) == leaf) found.push_back(&seen);
        }
        return found;
    }
    // A button that a tap would press.
    const Seen* Pressable(std::string_view within, std::string_view leaf) const {
        const Seen* seen = Find(within, leaf);
        return seen && seen->Tappable && seen->Enabled ? seen : nullptr;
    }
    std::string TextOf(std::string_view within, std::string_view leaf) const {
        const Seen* seen = Find(within, leaf);
        return seen && !seen->Texts.empty() ? seen->Texts.front() : "";
    }
    bool Shows(std::string_view within) const {
        return std::any_of(view_.begin(), view_.end(), [&](const Seen& seen) { return seen.Path.starts_with(within); });
    }

    // The board on top: the last one in the tree, which is drawn last. The street's own boards lie below the others.
    std::string TopBoard() const {
        std::string top, street;
        for (const Seen& seen : view_) {
            if (const std::string_view board = Segment(seen.Path, BOARDS); !board.empty()) top = board;
            const std::string_view own = Segment(seen.Path, "Main/Street/");
            if (own == "Upgrade" || own == "CapoList") street = own;
        }
        return top.empty() ? street : top;
    }
    static std::string BoardPath(const std::string& board) {
        return (board == "Upgrade" || board == "CapoList" ? "Main/Street/" : std::string(BOARDS)) + board;
    }
    std::string TopOverlay() const {
        std::string top;
        for (const Seen& seen : view_) {
            const std::string_view screen = Segment(seen.Path, OVERLAY);
            if (!screen.empty() && screen != "Tutorial" && screen != "Toast" && screen != "Loading" &&
                screen != "RewardEffect")
                top = screen;
        }
        return top;
    }
    // The tab whose cell stands raised.
    std::string CurrentTab() const {
        for (const Seen& seen : view_) {
            if (seen.Path.starts_with(BOTTOM) && seen.Path.ends_with("/Look/On")) {
                return std::string(Segment(seen.Path, BOTTOM));
            }
        }
        return "";
    }
    bool TabOpen(std::string_view tab) const {
        return Find(std::string(BOTTOM) + std::string(tab), std::string(tab)) &&
               !Shows(std::string(BOTTOM) + std::string(tab) + "/Locked");
    }

    void ReadHud() {
        if (const std::optional<double> diamonds = ShownAmount(TextOf("Main/Hud/Hud/TopBar/Diamond", "DiamondText")))
            diamonds_ = *diamonds;
        if (const std::optional<double> cash = ShownAmount(TextOf("Main/Hud/Hud/TopBar/Cash", "CashText")))
            cash_ = *cash;
        if (const std::optional<double> income = ShownAmount(TextOf("Main/Hud/Hud/TopBar/Income", "IncomeText")))
            income_ = *income;
        const std::string rank = TextOf("Main/Hud/Hud/TopBar/PlayerInfoButton", "RankText");
        if (rank.starts_with("RANK ")) {
            const int shown = std::atoi(rank.c_str() + 5);
            if (shown > rank_) Reached(shown);
        }
    }

    // --- Acting

    void Tap(const Seen& seen) {
        if (trace_) std::fprintf(stderr, "%7.1f tap %s\n", played_, seen.Path.c_str());
        // A shape of the world, and one of a row of cells that share a path, are tapped where they are seen.
        const bool world = seen.Area.Size().x == 0 || Leaf(seen.Path) == "StashCell";
        try {
            if (world) {
                driver_.Tap(seen.Area.Centre());
            } else {
                driver_.Tap(seen.Path);
            }
        } catch (const StepFailure& failure) {
            // Covered or moved away since it was seen: the next look decides again. Something of the street that lies
            // under the bars is brought into the open, as a player drags the street.
            if (trace_) std::fprintf(stderr, "        %s\n", failure.what());
            if (seen.Path.starts_with(STREET)) {
                const Vec2 middle = SCREEN_SIZE * 0.5f, target = seen.Area.Centre();
                driver_.Press(middle, middle + (middle - target) * 0.8f, 10);
            }
        }
        Pass(0.3);
    }
    bool TapIf(const Seen* seen) {
        if (!seen) return false;
        Tap(*seen);
        return true;
    }
    bool Press(std::string_view within, std::string_view leaf) { return TapIf(Pressable(within, leaf)); }

    void Pass(double seconds) {
        driver_.Wait(static_cast<float>(seconds));
        played_ += std::max<double>(FRAME, std::round(seconds / FRAME) * FRAME) + 2 * FRAME;
    }

    // --- Deciding

    void Think() {
        Look();
        ReadHud();
        const std::string board = TopBoard(), overlay = TopOverlay();
        if (const std::string screen = overlay.empty() ? board : overlay; screen != screen_) {
            // A board that opens starts afresh: what the player did on it the last time does not hold it back.
            spun_ = contractTasks_ = taskFollowed_ = tasksScrolled_ = itemUsed_ = autoSelected_ = false;
            if (screen == "Stash" && screen_ != "ItemDetail") stashTurn_ = 0;
            if (screen == "Evolve") {
                evolveTaps_ = 0;
                conditionsTried_.clear();
                candidatesTapped_.clear();
            }
            if (screen == "CapoList" && screen_ != "CapoDetail") raiseTried_ = false;
            if (screen == "Upgrade") {
                upgrades_ = arrowSteps_ = 0;
                maxChosen_ = assignTried_ = false;
            }
            // Back from the capo's evolution, the capo's board goes on where it was.
            if (screen == "CapoDetail" && screen_ != "Evolve") {
                capoLevels_ = 0;
                evolveTried_ = false;
            }
            screen_ = screen;
            screenThinks_ = 0;
            seated_.clear();
        } else if (!screen.empty() && ++screenThinks_ > 40) {
            // A screen that keeps the player too long is left by the back key, as a puzzled player would.
            screenThinks_ = 0;
            if (trace_) std::fprintf(stderr, "%7.1f back, out of %s\n", played_, screen.c_str());
            driver_.Back();
            return Pass(0.5);
        }
        if (Sandbox()) return;
        if (Press("Main/Overlay/Tutorial", "TalkMask")) return Pass(0.3);
        if (!overlay.empty()) return Overlay(overlay);
        if (!board.empty()) return Board(board);
        const std::string tab = CurrentTab();
        if (!tab.empty() && tab != "Street") return Tab(tab);
        Street();
    }

    // The sandbox's sheets stand for the store and the videos: the player pays for nothing and watches nothing.
    bool Sandbox() {
        for (const char* button : {"CancelButton", "CloseVideoButton", "DismissButton"}) {
            if (Press("Main/Overlay/Sandbox", button)) return true;
        }
        return false;
    }

    // Buttons that cost money or ask for a video are never pressed.
    static bool Costly(std::string_view leaf) {
        for (const char* word : {"Ads", "Video", "Premium", "Purchase", "Iap", "Pack", "Diamond", "Store", "Rate"}) {
            if (Contains(leaf, word)) return true;
        }
        return false;
    }

    // Any button of a screen that takes what is offered or goes on; else the way out.
    bool Onwards(std::string_view within) {
        for (const char* way : {"Claim", "Collect", "Confirm", "Ok", "Continue", "Next", "Go"}) {
            for (const Seen& seen : view_) {
                if (!seen.Path.starts_with(within) || !seen.Tappable || !seen.Enabled) continue;
                const std::string_view leaf = Leaf(seen.Path);
                if (Contains(leaf, way) && !Costly(leaf)) {
                    Tap(seen);
                    return true;
                }
            }
        }
        return Press(within, "CloseButton");
    }

    void Overlay(const std::string& screen) {
        const std::string within = std::string(OVERLAY) + screen;
        // A new capo may turn a fight that was lost.
        if (Pressable(within, "NewCapoConfirmButton")) fightAgain_.clear();
        for (const char* button : {"NewCapoConfirmButton", "ResultCapoConfirmButton", "MaskOpenSafeButton",
                                   "SkipOpenSafeButton", "OpenSafeButton"}) {
            if (Press(within, button)) return;
        }
        if (Onwards(within)) return;
        Pass(0.5);
    }

    void Board(const std::string& board) {
        const std::string within = BoardPath(board);
        auto press = [&](std::initializer_list<const char*> buttons) {
            for (const char* button : buttons) {
                if (Press(within, button)) return true;
            }
            return false;
        };
        // Boards that are done by one button, the first of these that can be pressed.
        static const std::map<std::string_view, std::vector<const char*>> ONE_BUTTON = {
            {"Reassign", {"YesButton"}},
            {"ContinentDetails", {"FightingButton"}},
            {"ContinentEnemies", {"FightButton"}},
            {"PickBooster", {"PickButton"}},
            {"InstantFight", {"FreeButton"}},
            {"CigarFight", {"FightButton"}},
            {"Victory", {"ClaimNoAdsButton", "ClaimButton"}},
            {"OfflineCash", {"OkButton"}},
            {"ExchangeConfirm", {"ExchangeButton"}},
        };
        if (board == "CapoList" && ChooseCapo(within)) return;
        if (const auto one = ONE_BUTTON.find(board); one != ONE_BUTTON.end()) {
            for (const char* button : one->second) {
                if (Press(within, button)) return;
            }
        }
        if (board == "FightScreen") return Lineup(within);
        if (board == "Take") {
            if (Press(within, "BuyWithCashButton")) {
                savingFor_ = 0;
                return Bought();
            }
            // A business that a mission asks for, and that the income pays for within a few minutes: the cash is
            // kept for it, and not spent on levels in the meantime.
            const std::string name = TextOf(within, "TitleText");
            const std::optional<double> price =
                ShownAmount(TextOf(within + "/Frame/Sheet/BuyWithCashButton", "PriceText"));
            if (price && MissionAsks("Take \"" + name + "\"") && *price - cash_ < SAVING_FOR * income_)
                savingFor_ = *price;
            if (played_ >= fightAgain_["take " + lastLock_] && press({"TakeWithFightButton"})) {
                fight_ = "take " + lastLock_;
                return;
            }
            takeLater_[lastLock_] = played_ + 20;
            if (press({"CloseButton"})) return;
        } else if (board == "Upgrade") {
            // What the business earns in a second, as its board shows it, is kept in mind for the choice of its
            // capo; it earns while the game is closed only when its capo runs it.
            const std::string name = TextOf(within, "BusinessNameText");
            const std::string automation = TextOf(within + "/Frame/Body/Sheet/ManagerSlot/Automation", "AutoText");
            const std::optional<double> profit = ShownAmount(TextOf(within, "ProfitText")),
                                        cycle = ShownAmount(TextOf(within, "TimerText"));
            if (profit && cycle && *cycle > 0) earns_[name] = automation == "ON" ? *profit / *cycle : 0;
            const Seen* seat = Pressable(within, "ManagerAssignNotActiveButton");
            if (seat) std::erase_if(worksAt_, [&](const auto& capo) { return capo.second == name; });
            // An empty seat, or one whose capo does not run the business, is looked at now and then: a free capo
            // may fill it, or one may come back from a business that earns less. A badge on the empty seat says
            // that a free capo could run it, and a mission may ask for it to be automated.
            const bool automate = MissionAsks("Automate \"" + name + "\"");
            if (!seat && automation == "OFF") seat = Pressable(within, "ManagerAssignButton");
            if (seat && !assignTried_ &&
                (played_ >= assignAgain_[name] || (automate && played_ >= automateAgain_[name]))) {
                assignTried_ = true;
                assignAgain_[name] = played_ + 10 * MINUTE;
                // A capo who cannot run it yet is not looked for again and again.
                if (automate) automateAgain_[name] = played_ + 10 * MINUTE;
                return Tap(*seat);
            }
            // "x1" switches to as many levels as the cash covers.
            if (!maxChosen_ && Press(within, "x1Button")) {
                maxChosen_ = true;
                return;
            }
            if (upgrades_ < 5 && cash_ >= savingFor_ && Press(within, "UpgradeButton")) {
                ++upgrades_;
                return Bought();
            }
            // The arrows lead through the street's other businesses, those off screen too.
            if (arrowSteps_ < 16 && Press(within, "ArrowRightButton")) {
                ++arrowSteps_;
                upgrades_ = 0;
                assignTried_ = false;
                return;
            }
            if (press({"CloseButton"})) return;
        } else if (board == "MissionDetail") {
            missionGoal_ = TextOf(within, "DescriptionText");
            if (press({"ClaimButton"})) return;
            if (missionGo_ && press({"DoButton"})) {
                missionGo_ = false;
                return;
            }
            if (press({"CloseButton"})) return;
        } else if (board == "CapoDetail") {
            const std::string level = TextOf(within, "LevelText");
            if (const std::size_t slash = level.find('/'); slash != level.npos && !lastCapo_.empty()) {
                const int now = std::atoi(level.c_str()), most = std::atoi(level.c_str() + slash + 1);
                if (now >= most) capped_[lastCapo_] = now;
            }
            if (capoLevels_ < 25 && Press(within, "UpgradeButton")) {
                ++capoLevels_;
                return Bought();
            }
            if (!evolveTried_ && Find(within, "NotifyEvolveImage")) {
                evolveTried_ = true;
                if (press({"UpgradeStarButton"})) return;
            }
            if (press({"CloseButton"})) return;
        } else if (board == "ConfirmBuySafe") {
            if (press({"BuyFreeButton", "Buyx1WithKeyButton"})) return;
            if (payDiamonds_ && press({"Buyx1Button"})) {
                payDiamonds_ = false;
                return;
            }
            if (press({"CloseButton"})) return;
        } else if (board == "Evolve") {
            if (press({"EvolveButton"})) return Bought();
            if (EvolveCards(within)) return;
        } else if (board == "LuckySpin") {
            if (press({"ClaimButton"})) return;
            if (!spun_ && press({"SpinButton"})) {
                spun_ = true;
                return Pass(6);
            }
        } else if (board == "Contract") {
            if (Onwards(within + "/Frame/Body")) return;
            if (!contractTasks_ && press({"TasksTab"})) {
                contractTasks_ = true;
                return;
            }
            // A daily task that is done is claimed first; else the Go of one not done leads to it, another one at
            // each look, so that they are all done in turn and not the first one again and again. The list is longer
            // than the board: every other time it is dragged up first, to show the tasks below.
            if (contractTasks_ && !taskFollowed_ && !Pressable(within, "ClaimButton")) {
                const std::string page = within + "/Frame/Sheet/TasksPage";
                if (const Seen* list = Find(page, "List"); list && !tasksScrolled_ && taskTurn_ % 2 == 1) {
                    tasksScrolled_ = true;
                    const Vec2 middle = list->Area.Centre();
                    driver_.Press(middle, middle - Vec2{0, list->Area.Size().y * 0.7f}, 10);
                    return Pass(0.5);
                }
                std::vector<const Seen*> open;
                for (const Seen* go : FindAll(page, "GoButton")) {
                    if (go->Tappable && go->Enabled) open.push_back(go);
                }
                taskFollowed_ = true;
                ++taskTurn_;
                if (!open.empty()) return Tap(*open[taskTurn_ / 2 % open.size()]);
            }
        } else if (board == "World") {
            // The world: tributes collected, then the next fight on a continent, while fights are worth trying.
            for (const Seen& seen : view_) {
                if (seen.Path.starts_with(within) && seen.Tappable && seen.Enabled &&
                    Leaf(seen.Path) == "ClaimTributeButton" && played_ >= tributes_[seen.Path]) {
                    tributes_[seen.Path] = played_ + 5 * MINUTE;
                    return Tap(seen);
                }
            }
            if (played_ >= worldAgain_) {
                for (const Seen& seen : view_) {
                    const std::string_view leaf = Leaf(seen.Path);
                    if (seen.Path.starts_with(within + "/Frame/Map") && seen.Tappable && seen.Enabled &&
                        (leaf == "FightingButton" || leaf == "FightButton")) {
                        worldAgain_ = played_ + 2 * MINUTE;
                        fight_ = "world";
                        return Tap(seen);
                    }
                }
            }
            if (press({"CloseButton"})) return;
        } else if (board == "Exchange") {
            if (!autoSelected_ && press({"AutoSelectButton"})) {
                autoSelected_ = true;
                return;
            }
            if (press({"ExchangeButton", "CloseButton"})) return;
        } else if (board == "Stash") {
            // Each item in turn: its board uses one, where it can be used.
            std::vector<const Seen*> cells;
            for (const Seen& seen : view_) {
                if (seen.Path.starts_with(within) && seen.Tappable && Leaf(seen.Path) == "StashCell")
                    cells.push_back(&seen);
            }
            if (stashTurn_ < cells.size() && stashTurn_ < 16) return Tap(*cells[stashTurn_++]);
            if (press({"CloseButton"})) return;
        } else if (board == "ItemDetail") {
            if (!itemUsed_ && press({"UseButton"})) {
                itemUsed_ = true;
                return;
            }
            if (press({"CloseButton"})) return;
        } else if (board == "Defeat") {
            fightAgain_[fight_] = played_ + 5 * MINUTE;
            if (press({"OkButton"})) return;
        }
        if (Onwards(within)) return;
        if (trace_) std::fprintf(stderr, "%7.1f back, on %s\n", played_, board.c_str());
        driver_.Back();
        Pass(0.5);
    }

    // The list of the capos who may run a business, on top of its board. The player seats the one who adds the most
    // to what the street earns: a free one, or one who works elsewhere and would earn enough more here to leave a
    // business that earns less, which is then left for a free capo. Each move raises the street's earnings by a
    // clear margin, so capos are not moved back and forth. A mission that asks for the business to be automated
    // takes any capo who can run it, a free one first, and raises the highest from his board when none can.
    bool ChooseCapo(const std::string& within) {
        // The list slides away after a choice: nothing more is done on it.
        if (Shows(within + "/InputGuard")) {
            Pass(0.3);
            return true;
        }
        const std::string name = TextOf(within, "TitleText");
        const std::string upgrade = std::string("Main/Street/Upgrade");
        const std::optional<double> shownProfit = ShownAmount(TextOf(upgrade, "ProfitText")),
                                    shownCycle = ShownAmount(TextOf(upgrade, "TimerText"));
        struct Row {
            std::string item, capo;
            bool working = false, on = false;
            double multiplier = 1, time = 1;  // The income multiplier, and the share of the cycle that he leaves.
            int level = 0;
        };
        auto read = [&](const std::string& item) {
            Row row{item, TextOf(item, "CapoNameText")};
            row.working = Shows(item + "/Working");
            row.on = TextOf(item + "/Automation", "AutoText") == "ON";
            const std::string income = TextOf(item, "IncomeText");
            if (income.starts_with("x")) row.multiplier = ShownAmount(income.substr(1)).value_or(1);
            const std::string cut = TextOf(item + "/ProductionTime", "ProductionTimeText");
            if (cut.starts_with("-")) row.time = 1 - std::atoi(cut.c_str() + 1) / 100.0;
            row.level = ShownNumber(TextOf(item + "/ManagerButton", "LevelText"));
            return row;
        };
        std::optional<Row> seated;
        std::vector<Row> rows;
        for (const Seen* text : FindAll(within, "CapoNameText")) {
            const std::string item = text->Path.substr(0, text->Path.rfind('/'));
            if (Contains(item, "/List/Content/")) {
                rows.push_back(read(item));
            } else {
                seated = read(item);
                std::erase_if(worksAt_, [&](const auto& capo) { return capo.second == name; });
                worksAt_[seated->capo] = name;
            }
        }
        if (!shownProfit || !shownCycle || *shownCycle <= 0) return false;
        const bool mission = MissionAsks("Automate \"" + name + "\"") && !(seated && seated->on);
        // The business's own profit and cycle, without its capo, and what it earns now.
        const double profit = *shownProfit / (seated ? seated->multiplier : 1),
                     cycle = *shownCycle / (seated ? seated->time : 1);
        const double now = seated && seated->on ? *shownProfit / *shownCycle : 0;
        // What seating each capo adds: what he would earn here, less what the business earns now and what he earns
        // where he works. Where a capo works is what the player remembers of its own moves and the lists it saw.
        const Row* best = nullptr;
        const Row* spare = nullptr;
        double most = 0;
        bool anyOn = false;
        for (const Row& row : rows) {
            if (!Pressable(row.item, "AssignButton")) continue;
            anyOn = anyOn || row.on;
            const double here = row.on ? profit * row.multiplier / (cycle * row.time) : 0;
            double gain = here - now;
            if (row.working) {
                const auto there = worksAt_.find(row.capo);
                const bool known = there != worksAt_.end() && there->second != name && earns_.contains(there->second);
                if (!row.on) continue;
                if (mission) {
                    // Moved for the mission even at a loss, the less the better; from a business unknown last.
                    gain = known ? gain - earns_[there->second] : -1e300;
                } else {
                    if (!known || MissionAsks("Automate \"" + there->second + "\"")) continue;
                    const double left = earns_[there->second];
                    if (here <= MOVE_MARGIN * (now + left)) continue;
                    gain -= left;
                }
            } else if (!row.on) {
                // A free capo who cannot run it still raises what a tap on it collects, in an empty seat: the first
                // of them, the list being in the order of the multipliers.
                if (!spare && !seated && !mission) spare = &row;
                continue;
            } else if (here <= MOVE_MARGIN * now) {
                continue;
            }
            if (!best || gain > most) best = &row, most = gain;
        }
        if (!best) best = spare;
        if (best) {
            if (trace_) std::fprintf(stderr, "%7.1f seats %s in %s\n", played_, best->capo.c_str(), name.c_str());
            if (const auto there = worksAt_.find(best->capo); there != worksAt_.end() && there->second != name)
                earns_[there->second] = 0;
            if (seated) worksAt_.erase(seated->capo);
            worksAt_[best->capo] = name;
            earns_[name] = best->on ? profit * best->multiplier / (cycle * best->time) : 0;
            Tap(*Pressable(best->item, "AssignButton"));
            return true;
        }
        // None of the capos who may run it is high enough to: the highest of them is raised with cigars from his
        // board, which his row opens.
        if (mission && !anyOn && !raiseTried_) {
            raiseTried_ = true;
            const Row* highest = nullptr;
            for (const Row& row : rows) {
                if (Pressable(row.item, "ManagerButton") && (!highest || row.level > highest->level)) highest = &row;
            }
            if (highest) {
                lastCapo_.clear();
                Tap(*Pressable(highest->item, "ManagerButton"));
                return true;
            }
        }
        return false;
    }

    // An evolution asks for cards of other capos: a condition short of cards opens its candidates, and each tap on the
    // one with the most cards to spare sets one aside, until the condition is met or the taps run out.
    bool EvolveCards(const std::string& within) {
        auto met = [&](const std::string& condition) {
            const std::string count = TextOf(condition, "CapoNumText");
            const std::size_t slash = count.find('/');
            return slash != count.npos && std::atoi(count.c_str()) >= std::atoi(count.c_str() + slash + 1);
        };
        if (Find(within, "CloseBoardCapoEligibleButton")) {
            // A capo's cards may go to more than one condition: each candidate is tapped once for each, and the
            // candidates are closed once the condition is met.
            const Seen* best = nullptr;
            int spare = 0;
            for (const Seen& seen : view_) {
                if (!seen.Path.starts_with(within) || !Leaf(seen.Path).starts_with("Candidate_") || !seen.Tappable ||
                    candidatesTapped_.contains(condition_ + " " + seen.Path))
                    continue;
                const std::string count = TextOf(seen.Path, "CapoNumText");
                const std::size_t slash = count.find('/');
                if (slash == count.npos) continue;
                const int left = std::atoi(count.c_str() + slash + 1) - std::atoi(count.c_str());
                if (left > spare) spare = left, best = &seen;
            }
            if (best && evolveTaps_ < 12 && !met(condition_)) {
                candidatesTapped_.insert(condition_ + " " + best->Path);
                ++evolveTaps_;
                Tap(*best);
                return true;
            }
            return Press(within, "CloseBoardCapoEligibleButton");
        }
        if (evolveTaps_ >= 12) return false;
        for (const Seen& seen : view_) {
            if (!seen.Path.starts_with(within) || !Leaf(seen.Path).starts_with("Condition_") || !seen.Tappable ||
                !seen.Enabled || conditionsTried_.contains(seen.Path))
                continue;
            if (TextOf(seen.Path, "CapoNumText").find('/') == std::string::npos || met(seen.Path)) continue;
            conditionsTried_.insert(seen.Path);
            condition_ = seen.Path;
            Tap(seen);
            return true;
        }
        return false;
    }

    // A bench card's fight power, which it writes as its own text or as an amount.
    std::string CardPower(const std::string& card) const {
        const std::string power = TextOf(card, "FightPowerText");
        return power.empty() ? TextOf(card, "AmountText") : power;
    }

    // Before a fight the player seats the strongest capos of the bench, and fights when the squad is nearly as strong
    // as the enemies; else it goes home and tries again later, stronger.
    void Lineup(const std::string& within) {
        if (Find(within, "FightButton") && !Pressable(within, "FightButton") && !Pressable(within, "HomeButton"))
            return Pass(1);  // The fight is on.
        // The strongest five of the bench go on the field. The bench shows its strongest first, with their power; the
        // field shows the power of each capo on it. A tap on a capo of the field sends him back to the bench, and a
        // tap on a bench card seats its capo, or takes him off the field when he is on it: the squad's power says
        // which, and a tap that went the wrong way is undone. Those on the field who are not among the five, the
        // bench's shown ones or not, are sent back first to make room.
        const std::string bench = within + "/Layer/Bottom/Capos/Content/";
        std::vector<std::pair<double, const Seen*>> cards;
        for (const Seen& seen : view_) {
            if (seen.Path.starts_with(bench) && seen.Tappable && Segment(seen.Path, bench) == Leaf(seen.Path))
                cards.emplace_back(ShownAmount(CardPower(seen.Path)).value_or(0), &seen);
        }
        std::stable_sort(cards.begin(), cards.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        const std::size_t wanted = std::min<std::size_t>(cards.size(), 5);
        auto same = [](double a, double b) { return std::abs(a - b) <= 0.01 * std::max(a, b); };
        // Each capo of the field is matched to one of the five, or is a stranger to them.
        std::vector<bool> placed(wanted, false);
        const Seen* stranger = nullptr;
        for (const Seen& seen : view_) {
            if (!seen.Path.starts_with(within + "/Layer/") || !Contains(seen.Path, "/Field/Capo") ||
                !Contains(seen.Path, "/Power/") || seen.Texts.empty())
                continue;
            const double power = ShownAmount(seen.Texts.front()).value_or(-1);
            bool matched = false;
            for (std::size_t i = 0; i < wanted && !matched; ++i) {
                if (!placed[i] && same(power, cards[i].first)) placed[i] = matched = true;
            }
            if (matched || stranger) continue;
            const std::string lane = seen.Path.substr(0, seen.Path.find("/Power/"));
            if (const Seen* figure = Pressable(lane, "Figure"); figure && !seated_.contains(figure->Path))
                stranger = figure;
        }
        if (stranger) {
            seated_.insert(stranger->Path);
            return Tap(*stranger);
        }
        auto squad = [&] { return ShownAmount(TextOf(within + "/Layer/Squad/Power", "AmountText")).value_or(0); };
        // A bench card of a capo on the field carries a check mark: among capos of one power, it tells which of
        // them still waits for his place.
        for (std::size_t i = 0; i < wanted; ++i) {
            const Seen& card = *cards[i].second;
            if (Shows(card.Path + "/CapoSelectedGO") || seated_.contains(card.Path)) continue;
            seated_.insert(card.Path);
            const double before = squad();
            const std::string path = card.Path;
            Tap(card);
            Look();
            if (squad() < before) {
                if (const Seen* again = Find(path, Leaf(path))) Tap(*again);
            }
            return;
        }
        const std::optional<double> ours = ShownAmount(TextOf(within + "/Layer/Squad/Power", "AmountText")),
                                    theirs = ShownAmount(TextOf(within + "/Layer/Enemies/Power", "AmountText"));
        if (ours && theirs && *ours >= FIGHT_ODDS * *theirs && *ours > 0 && Press(within, "FightButton")) return;
        fightAgain_[fight_] = played_ + 3 * MINUTE;
        if (Press(within, "HomeButton")) return;
        Pass(0.5);
    }

    // On a tab away from the street: what there is to do there, a few things at a time, then back to the street.
    void Tab(const std::string& tab) {
        const std::string page = std::string(TABS) + tab;
        if (tab != tab_) {
            tab_ = tab;
            tabActions_ = 0;
        }
        if (++tabActions_ <= 16) {
            if (tab == "Capo") {
                // The roster lists the rarest first, and among them the highest: they are levelled in that order,
                // since a level of a rarer capo adds more power and the squad is made of them.
                std::vector<const Seen*> capos;
                for (const Seen& seen : view_) {
                    if (seen.Path.starts_with(page) && Contains(seen.Path, "/OwnedGrid/") && seen.Tappable &&
                        Leaf(seen.Path).starts_with("Capo_")) {
                        const int level = std::atoi(TextOf(seen.Path, "LevelText").c_str());
                        // One at its cap waits for its evolution, which its own board offers when it can be done.
                        const auto cap = capped_.find(seen.Path);
                        if (cap != capped_.end() && cap->second == level && ++capoTurn_ % 4 != 0) continue;
                        capos.push_back(&seen);
                    }
                }
                // Cards are traded for a better one only when a mission asks: they also pay for evolutions.
                if (tabActions_ == 1 && MissionAsks("Exchange cards") && Press(page, "ExchangeCapoButton")) return;
                if (tabActions_ <= static_cast<int>(std::min<std::size_t>(capos.size(), 10))) {
                    lastCapo_ = capos[tabActions_ - 1]->Path;
                    return Tap(*capos[tabActions_ - 1]);
                }
            } else if (tab == "Fight") {
                if (tabActions_ == 1 && Press(page, "ClaimButton")) return;
                if (played_ >= nextInstant_ && Press(page, "InstantFightButton")) {
                    nextInstant_ = played_ + 5 * MINUTE;
                    return;
                }
                if (played_ >= fightAgain_["campaign"] &&
                    (Press(page, "BeginFightButton") || Press(page, "CigarFightButton"))) {
                    fight_ = "campaign";
                    return;
                }
                if (played_ >= worldAgain_ && !Shows(page + "/Page/Modes/LockWorld") && Press(page, "WorldButton"))
                    return;
            } else if (tab == "SafeShop") {
                // The free safe says "Open" when it is ready; else it shows its timer.
                if (Find(page, "FreeGO") && Press(page, "FreeSafeGO")) return;
                for (const Seen& seen : view_) {
                    if (!seen.Path.starts_with(page) || !seen.Path.ends_with("SafeGO") || !seen.Tappable ||
                        !seen.Enabled)
                        continue;
                    // Keys held over keys asked, "2/1"; or a price in diamonds that the player has.
                    const std::string keys = TextOf(seen.Path + "/BuyWithKey", "NumberKeyText");
                    const std::size_t slash = keys.find('/');
                    if (slash != keys.npos && std::atoi(keys.c_str()) >= std::atoi(keys.c_str() + slash + 1) &&
                        std::atoi(keys.c_str() + slash + 1) > 0) {
                        return Tap(seen);
                    }
                    const std::optional<double> price =
                        ShownAmount(TextOf(seen.Path + "/BuyWithDiamond", "DiamondCostText"));
                    if (price && *price > 0 && diamonds_ >= *price + DIAMOND_RESERVE) {
                        payDiamonds_ = true;
                        return Tap(seen);
                    }
                }
            } else if (tab == "Office") {
                if (played_ >= nextCalendar_ && Press(page, "LoginCalendarButton")) {
                    nextCalendar_ = played_ + HOUR;
                    return;
                }
                if (played_ >= nextStash_ && Press(page, "StashButton")) {
                    nextStash_ = played_ + 10 * MINUTE;
                    return;
                }
            }
        }
        lastTabVisit_[tab] = played_;
        if (!Press(BOTTOM, "Street")) Pass(0.5);
    }

    void Street() {
        tab_.clear();
        missions_.clear();
        for (const Seen* title : FindAll(std::string(BAR), "TitleText")) {
            if (!title->Texts.empty()) missions_.push_back(title->Texts.front());
        }
        for (const Seen* tile : FindAll(std::string(BAR), "Completed")) {
            const std::string path = tile->Path.substr(0, tile->Path.rfind('/'));
            for (const Seen& seen : view_) {
                if (seen.Path != path) continue;
                // A mission that is done no longer holds its capos: the empty seats are looked at again.
                assignAgain_.clear();
                return Tap(seen);
            }
        }
        // The cash over the roofs, now and then: a busy street always has some, and there is more to do.
        if (played_ >= nextCollect_) {
            bool collected = false;
            for (const Seen* profit : FindAll(STREET, "Profit")) {
                Tap(*profit);
                collected = true;
            }
            nextCollect_ = played_ + 6;
            if (collected) return;
        }
        // The tutorial's hand, on a business: its lock, or the building itself.
        for (const Seen& seen : view_) {
            if (!seen.Path.starts_with(STREET) || Leaf(seen.Path) != "GuideTutorial") continue;
            const std::string name(Segment(seen.Path, STREET)), business = std::string(STREET) + name;
            if (const Seen* lock = Pressable(business, "Lock")) {
                if (played_ < takeLater_[name]) break;
                lastLock_ = name;
                return Tap(*lock);
            }
            for (const Seen& building : view_) {
                if (building.Path.starts_with(business + "/Animation/")) return Tap(building);
            }
        }
        // The tutorial's arrow: what lies nearest its tip.
        if (const Seen* arrow = Find("Main/Overlay/Tutorial", "GuideArrow")) {
            const Seen* nearest = nullptr;
            float best = 1e9f;
            for (const Seen& seen : view_) {
                if (!seen.Tappable || !seen.Enabled || seen.Path.starts_with("Main/Overlay/Tutorial") ||
                    Leaf(seen.Path) == "StreetScroll")
                    continue;
                const Vec2 apart = seen.Area.Centre() - arrow->Area.Centre();
                const float distance = std::hypot(apart.x, apart.y);
                if (distance < best) best = distance, nearest = &seen;
            }
            if (nearest) {
                missionGo_ = true;
                return Tap(*nearest);
            }
        }
        if (Press(BAR, "NewStreetButton")) return;
        for (const Seen* lock : FindAll(STREET, "Lock")) {
            const std::string business(Segment(lock->Path, STREET));
            if (played_ < takeLater_[business]) continue;
            lastLock_ = business;
            return Tap(*lock);
        }
        // The side buttons that ask for attention and give something for nothing: the contract and the lucky spin.
        for (const char* side : {"ContractButton", "LuckySpinButton"}) {
            const Seen* button = Pressable("Main/OverStreet/Features", side);
            if (button && Shows(button->Path + "/Badge") && played_ >= sideAgain_[side]) {
                sideAgain_[side] = played_ + 2 * MINUTE;
                return Tap(*button);
            }
        }
        // A tab that asks for attention, or that has not been looked at for a while.
        for (const char* tab : {"Capo", "Fight", "SafeShop", "Office"}) {
            const std::string cell = std::string(BOTTOM) + tab;
            if (!Pressable(BOTTOM, tab) || Shows(cell + "/Locked")) continue;
            const double since = played_ - lastTabVisit_[tab];
            if ((Shows(cell + "/Badge") && since > 30) || since > 3 * MINUTE) {
                lastTabVisit_[tab] = played_;
                return Tap(*Pressable(BOTTOM, tab));
            }
        }
        // Now and then each building's board, to raise it.
        if (played_ >= nextUpgrade_) {
            std::vector<const Seen*> buildings;
            for (const Seen& seen : view_) {
                if (seen.Path.starts_with(STREET) && Contains(seen.Path, "/Animation/") && seen.Tappable)
                    buildings.push_back(&seen);
            }
            if (!buildings.empty()) {
                nextUpgrade_ = played_ + 4;
                return Tap(*buildings[upgradeTurn_++ % buildings.size()]);
            }
        }
        // A mission's board, whose Go leads to what it asks.
        if (played_ >= nextMission_) {
            nextMission_ = played_ + 20;
            const std::vector<const Seen*> tiles = FindAll(std::string(BAR), "TitleText");
            if (!tiles.empty()) {
                const Seen& title = *tiles[missionTurn_++ % tiles.size()];
                const std::string path = title.Path.substr(0, title.Path.rfind("/Running"));
                for (const Seen& seen : view_) {
                    if (seen.Path == path) {
                        missionGo_ = true;
                        return Tap(seen);
                    }
                }
            }
        }
        Pass(1);
    }

    bool MissionAsks(const std::string& goal) const {
        return std::find(missions_.begin(), missions_.end(), goal) != missions_.end() || goal == missionGoal_;
    }

    // --- Keeping count

    void Bought() { boughtThisVisit_ = true; }

    double Days() const {
        return static_cast<double>(driver_.ClockTicks() - firstStart_) / Clock::TICKS_PER_SECOND / DAY;
    }

    void Reached(int rank) {
        for (int r = rank_ + 1; r <= rank; ++r) {
            if (r == 1) continue;
            char line[96];
            std::snprintf(line, sizeof line, "rank %d day %.2f minutes %.1f\n", r, Days(), played_ / MINUTE);
            report_ << line << std::flush;
        }
        rank_ = rank;
        rankPlayed_ = played_;
        // A rank brings a new street, whose businesses may bear the names of those before.
        earns_.clear();
        worksAt_.clear();
        savingFor_ = 0;
        rankDays_ = Days();
        if (rank_ >= ONE_SITTING && visitStart_ < 0) visitStart_ = played_;
    }

    // The game is closed, and opened again when the next visit is due.
    void EndVisit() {
        ++visits_;
        if (boughtThisVisit_) ++buyingVisits_;
        boughtThisVisit_ = false;
        const double away = BETWEEN - VISIT;
        if (trace_) std::fprintf(stderr, "%7.1f the game is closed for %.0f s, on day %.2f\n", played_, away, Days());
        driver_.Restart(away);
        AwaitReady(driver_, probe_);
        visitStart_ = played_;
    }

    std::string Where() {
        Look();
        std::string missions;
        for (const Seen* title : FindAll(std::string(BAR), "TitleText")) {
            if (!title->Texts.empty()) missions += (missions.empty() ? "" : ", ") + title->Texts.front();
        }
        const std::string board = TopBoard(), overlay = TopOverlay(), tab = CurrentTab();
        char when[64];
        std::snprintf(when, sizeof when, "day %.2f, minute %.1f", Days(), played_ / MINUTE);
        return "rank " + std::to_string(rank_) + ", " + when +
               ", missions: " + (missions.empty() ? "none shown" : missions) + ", screen: " +
               (!overlay.empty() ? overlay
                : !board.empty() ? board
                : tab.empty()    ? "loading"
                                 : "tab " + tab);
    }

    Driver& driver_;
    const GameProbe& probe_;
    const int untilRank_;
    std::ostream& report_;
    const bool trace_;
    std::optional<double> dumpFrom_;  // Seconds of play from which each look is written out, for a minute.
    std::vector<Seen> view_;

    std::int64_t firstStart_ = 0;
    double played_ = 0, nextCheck_ = 0;  // Seconds of play.
    int rank_ = 1;
    double rankPlayed_ = 0, rankDays_ = 0, visitStart_ = -1;
    int visits_ = 0, buyingVisits_ = 0;
    bool boughtThisVisit_ = false;

    std::string screen_;
    int screenThinks_ = 0;
    // What the player has in mind: when to look at things again, and what it is doing on the board that is open.
    std::map<std::string, double> takeLater_, assignAgain_, automateAgain_;
    std::map<std::string, double> earns_;         // What each business earned in a second when its board was seen.
    std::map<std::string, std::string> worksAt_;  // The business where each capo works, as far as the player knows.
    std::string lastLock_;
    // When each kind of fight is worth trying again, after one was lost or left: a take-over, the campaign, the world.
    std::map<std::string, double> fightAgain_;
    std::string fight_;
    double nextUpgrade_ = 0, nextMission_ = 0;
    std::size_t upgradeTurn_ = 0, missionTurn_ = 0, capoTurn_ = 0, taskTurn_ = 0;
    std::set<std::string> seated_;       // The bench's cards tapped before this fight.
    std::vector<std::string> missions_;  // The goals on the bar, when it was last seen.
    std::string tab_, missionGoal_;      // The goal of the mission whose board was last seen.
    int tabActions_ = 0;
    std::map<std::string, double> lastTabVisit_;
    double nextCalendar_ = 0, nextInstant_ = 0, nextCollect_ = 0, worldAgain_ = 0, diamonds_ = 0;
    double cash_ = 0, income_ = 0, savingFor_ = 0;  // The cash held, a second's income, and what is saved up for.
    std::map<std::string, double> sideAgain_;
    std::map<std::string, int> capped_;  // Capos seen at the cap of their stars, by the level of the cap.
    std::string lastCapo_;
    std::map<std::string, double> tributes_;  // When each continent's tribute is worth collecting again.
    bool payDiamonds_ = false, spun_ = false, contractTasks_ = false, taskFollowed_ = false, tasksScrolled_ = false,
         itemUsed_ = false, autoSelected_ = false;
    std::size_t stashTurn_ = 0;
    double nextStash_ = 0;
    int upgrades_ = 0, capoLevels_ = 0, arrowSteps_ = 0, evolveTaps_ = 0;
    std::set<std::string> conditionsTried_, candidatesTapped_;  // The latter by condition.
    std::string condition_;                                     // The evolution's condition whose candidates are open.
    bool maxChosen_ = false, assignTried_ = false, evolveTried_ = false, missionGo_ = false, raiseTried_ = false;
};

}  // namespace

std::string Autoplay(Driver& driver, const GameProbe& probe, int untilRank, std::ostream& report) {
    try {
        return Player(driver, probe, untilRank, report).Play();
    } catch (const std::exception& error) {
        return std::string("autoplay: ") + error.what();
    }
}

}  // namespace ostrel
