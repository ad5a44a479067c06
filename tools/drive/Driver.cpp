#include "Driver.h"

#include <chrono>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <map>

#include "Allocations.h"
#include "backends/host/Resources.h"
#include "backends/sdl/SdlAudio.h"
#include "backends/sdl/SdlDisplay.h"
#include "backends/sdl/SdlFonts.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Collider.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace ostrel {

std::string AsRead(std::string text) {
    for (std::size_t at = text.find("\xC2\xA0"); at != std::string::npos; at = text.find("\xC2\xA0", at))
        text.replace(at, 2, " ");
    // The word joiner and the zero-width space, which only hold characters together or let a line break between them.
    for (const char* nothing : {"\xE2\x81\xA0", "\xE2\x80\x8B"}) {
        for (std::size_t at; (at = text.find(nothing)) != std::string::npos;) text.erase(at, 3);
    }
    return text;
}

namespace {

constexpr int DRAG_MOVES = 10;

// From the engine's screen space, y up from the middle, to the window's, y down from the top left.
Vec2 ToWindow(Vec2 point) { return {point.x + SCREEN_SIZE.x / 2, SCREEN_SIZE.y / 2 - point.y}; }

bool IsShown(const Node& node) {
    if (!node.IsActive()) return false;
    for (const Node* above = &node; above; above = above->Parent()) {
        if (above->Alpha() <= 0) return false;
    }
    return true;
}

// The part of the node that shows on screen; none when nothing of it does.
std::optional<Rect> SeenPart(const Node& node) {
    const Rect seen = node.ScreenBounds().Intersection(node.ScreenClip()).Intersection(SCREEN_RECT);
    if (seen.Max.x <= seen.Min.x || seen.Max.y <= seen.Min.y) return std::nullopt;
    return seen;
}

// A tap in the middle of what shows of the node reaches it, and nothing over it.
bool Reaches(const Node& node) {
    const std::optional<Rect> seen = SeenPart(node);
    if (!seen) return false;
    const std::vector<PointerTarget*> hits = Pointer::RayCast(seen->Centre());
    return !hits.empty() && hits.front()->GetNode().IsWithin(node);
}

// Every shown node, in the order of the tree, once the layouts are up to date.
template <class Visit>
void VisitShown(Visit visit) {
    Scene::instance().ArrangeLayouts();
    std::vector<const Node*> stack{&Scene::instance().Root()};
    while (!stack.empty()) {
        const Node* node = stack.back();
        stack.pop_back();
        const std::vector<Node*> children = node->Children();
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            if (IsShown(**child)) stack.push_back(*child);
        }
        visit(*node);
    }
}

// A text key, as the tables and the prefabs name them: lbl_claim, txt_day, ...
bool IsKeyName(const std::string& text) {
    const std::size_t underscore = text.find('_');
    if (underscore == 0 || underscore == text.npos || underscore + 1 == text.size()) return false;
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'; });
}

// A line that holds only a number, such as "12" or "1,500", or "x3" or "5/8".
bool IsNumberAlone(std::string_view line) {
    while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
    while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
    if (line.empty() || line.find_first_of("0123456789") == line.npos) return false;
    return line.find_first_not_of("0123456789.,:/%+-x") == line.npos;
}

// Turned, as the slices of a wheel are: its rectangle is not what is drawn.
bool IsTurned(const Node& node) {
    for (const Node* above = &node; above; above = above->Parent())
        if (above->Rotation() != 0) return true;
    return false;
}

// Where the text's letters are painted on screen.
Rect ScreenInk(const Text& text) {
    const Rect ink = text.Ink();
    const Rect box = text.GetNode().LocalRect();
    return text.GetNode().LocalToScreen().Bounds({box.Min + ink.Min, box.Min + ink.Max});
}

// Points spread over the middle of a part of the screen, clear of its edges, where what lies over it is looked for.
std::vector<Vec2> Samples(const Rect& part) {
    constexpr int ACROSS = 5, UP = 3;
    constexpr float EDGE = 0.12f;  // of the size, on each side
    std::vector<Vec2> points;
    for (int x = 0; x < ACROSS; ++x) {
        for (int y = 0; y < UP; ++y) {
            points.push_back(part.At({EDGE + (1 - 2 * EDGE) * x / (ACROSS - 1), EDGE + (1 - 2 * EDGE) * y / (UP - 1)}));
        }
    }
    return points;
}

// A capo's card, or the empty place of one, which a player reads as a whole.
bool IsCard(const Node& node) {
    const Image* picture = node.TryGet<Image>();
    const Sprite* sprite = picture ? picture->GetSprite() : nullptr;
    return sprite && (sprite->Name.starts_with("card_") || sprite->Name.starts_with("capo_theme_")) &&
           node.GetOwn<PointerTarget>().empty();
}

// The screen that a node is a part of: a page, a board, a part of the overlay, the street.
std::string ScreenOf(const Node& node) {
    const std::string path = node.Path();
    std::size_t end = 0;
    for (int names = 0; names < 3 && end != path.npos; ++names) end = path.find('/', end + (names > 0));
    return path.substr(0, end);
}

bool Encloses(const Rect& outer, const Rect& inner, float slack = 1) {
    return outer.Min.x <= inner.Min.x + slack && outer.Min.y <= inner.Min.y + slack &&
           outer.Max.x >= inner.Max.x - slack && outer.Max.y >= inner.Max.y - slack;
}

std::string TextsOf(const Node& node) {
    std::string texts;
    for (const Text* text : node.GetAll<Text>()) {
        if (!text->GetNode().IsActive()) continue;
        texts += (texts.empty() ? "\"" : ", \"") + AsRead(text->PlainText()) + "\"";
    }
    return texts.empty() ? "no text" : texts;
}

}  // namespace

Driver::Driver(const Options& options, Program program) : program_(std::move(program)) {
    Resources::Require();
    settings_.DataFolder = options.DataFolder;
    settings_.Developer = options.Developer;
    machine_.Time.Utc = options.StartTicks;
    machine_.Time.Seed = options.Seed;
    // Every start asks for the length of every clip; the files stay as they are, so each is read once.
    machine_.Speaker.LengthOf = [lengths = std::map<std::string, std::optional<float>>()](
                                    const std::string& clip) mutable -> std::optional<float> {
        if (const auto known = lengths.find(clip); known != lengths.end()) return known->second;
        const std::optional<std::string> bytes = Resources::Read("Sounds/" + clip + ".ogg");
        return lengths[clip] = bytes ? OggVorbisLength(*bytes) : std::nullopt;
    };
    dataFolder_ = options.DataFolder;
    files_ = std::make_unique<HostFiles>(options.DataFolder);
    display_ = std::make_unique<SdlDisplay>(SdlDisplay::Options{options.Width, options.Height, true});
    fonts_ = std::make_unique<SdlFonts>(display_.get());

    machine_.canvas = display_.get();
    machine_.fonts = fonts_.get();
    machine_.files = files_.get();
    sandbox_.PlugInto(machine_);
    machine_.ads = &ads_;
    machine_.store = &store_;
    machine_.deviceLanguage = options.Language;
    machine_.log = [this](LogLevel level, const std::string& line) {
        if (level == LogLevel::ContentFault) faults_.push_back(line);
        if (level == LogLevel::Error) std::cerr << "ostrel-drive: the game says: " << line << "\n";
    };
}

Driver::~Driver() = default;

void Driver::Start() {
    engine_.emplace(machine_);
    broken_ = true;
    program_.Start(settings_);
    broken_ = false;
    Step();
}

void Driver::Finish() {
    // An engine that has thrown out of a frame is in no state to save.
    if (engine_ && !broken_) engine_->Shutdown();
    engine_.reset();
}

void Driver::CheckContent() {
    if (faults_.empty()) return;
    const std::string fault = faults_.front();
    faults_.clear();
    throw StepFailure(fault);
}

void Driver::Step() {
    machine_.Time.Advance(frame_);
    try {
        engine_->Frame(frame_);
    } catch (...) {
        broken_ = true;
        throw;
    }
    if (engine_->WantsToQuit()) throw GameQuit();
}

void Driver::Send(WindowEvent::Kind kind, Vec2 point) {
    machine_.Input.Push({kind, point.x, point.y});
    Step();
}

void Driver::Wait(float seconds) {
    for (int frame = std::lround(seconds / frame_); frame > 0; --frame) Step();
}

Node& Driver::Shown(const std::string& path) {
    Scene::instance().ArrangeLayouts();
    Node* node = Scene::instance().Root().TryFind(path);
    if (!node) throw StepFailure("there is no " + path);
    if (!IsShown(*node)) throw StepFailure(path + " is hidden");
    return *node;
}

Vec2 Driver::TapPoint(const std::string& path) {
    Node& node = Shown(path);
    const Rect seen = node.ScreenBounds().Intersection(node.ScreenClip()).Intersection(SCREEN_RECT);
    if (seen.Max.x <= seen.Min.x || seen.Max.y <= seen.Min.y) throw StepFailure(path + " is off screen");
    const Vec2 centre = seen.Centre();
    // A collider gets its tap whatever lies over it; a part of the interface only when it is the topmost one there.
    const std::vector<PointerTarget*> hits = Pointer::RayCast(centre);
    if (!hits.empty() && !node.TryGet<Collider>()) {
        const Node& hit = hits.front()->GetNode();
        if (!hit.IsWithin(node) && !node.IsWithin(hit)) throw StepFailure(path + " is covered by " + hit.Path());
    }
    return ToWindow(centre);
}

void Driver::Tap(const std::string& path) { Tap(TapPoint(path)); }

void Driver::Tap(Vec2 point) {
    if (point.x < 0 || point.y < 0 || point.x > SCREEN_SIZE.x || point.y > SCREEN_SIZE.y)
        throw StepFailure("the point is off screen");
    Send(WindowEvent::Kind::PointerDown, point);
    Send(WindowEvent::Kind::PointerUp, point);
}

void Driver::Drag(const std::string& from, const std::string& to) {
    const Vec2 start = TapPoint(from);
    Press(start, ToWindow(Shown(to).ScreenBounds().Centre()), DRAG_MOVES);
}

void Driver::Back() { Send(WindowEvent::Kind::Back); }

void Driver::Type(const std::string& text) {
    machine_.Input.Push({WindowEvent::Kind::Text, 0, 0, 0, text});
    Step();
}

void Driver::Background() { Send(WindowEvent::Kind::Background); }
void Driver::Foreground() { Send(WindowEvent::Kind::Foreground); }

void Driver::Restart(double secondsAway) {
    Finish();
    machine_.Time.Advance(secondsAway);
    Start();
}

void Driver::StartAfresh() {
    Finish();
    files_.reset();
    // The lock of the folder stays: only what the game keeps there goes.
    for (const auto& entry : std::filesystem::directory_iterator(dataFolder_)) {
        if (entry.path().filename().string().ends_with(".lock")) continue;
        std::filesystem::remove_all(entry.path());
    }
    files_ = std::make_unique<HostFiles>(dataFolder_);
    machine_.files = files_.get();
    Start();
}

void Driver::Press(Vec2 from, Vec2 to, int moves) {
    Send(WindowEvent::Kind::PointerDown, from);
    for (int move = 1; move <= moves; ++move)
        Send(WindowEvent::Kind::PointerMove, from + (to - from) * (static_cast<float>(move) / moves));
    Send(WindowEvent::Kind::PointerUp, to);
}

Driver::FrameCost Driver::MeasureFrame() {
    using Clock = std::chrono::steady_clock;
    FrameCost cost;
    machine_.Time.Advance(FRAME_SECONDS);
    const std::uint64_t allocations = AllocationCount();
    const Clock::time_point start = Clock::now();
    engine_->Frame(FRAME_SECONDS);
    const Clock::time_point updated = Clock::now();
    cost.allocations = AllocationCount() - allocations;
    cost.drawCalls = static_cast<int>(engine_->BuildFrame().batches.size());
    cost.updateSeconds = std::chrono::duration<double>(updated - start).count();
    cost.drawSeconds = std::chrono::duration<double>(Clock::now() - updated).count();
    if (engine_->WantsToQuit()) throw GameQuit();
    return cost;
}

void Driver::Shot(const std::string& file) {
    display_->Present(engine_->BuildFrame());
    display_->Snapshot(file);
}

void Driver::Expect(const std::string& path, const std::optional<std::string>& text) {
    const Node& node = Shown(path);
    if (!text) return;
    for (const Text* shown : node.GetAll<Text>()) {
        if (shown->GetNode().IsActive() && AsRead(shown->PlainText()) == *text) return;
    }
    throw StepFailure(path + " shows " + TextsOf(node) + ", not \"" + *text + "\"");
}

std::vector<Vec2> Driver::Targets() {
    // Every candidate's middle is cast in one walk of the scene: one walk for each would cost as much as the game's
    // frames.
    std::vector<const Node*> nodes;
    std::vector<Vec2> middles;
    VisitShown([&](const Node& node) {
        if (node.GetOwn<PointerTarget>().empty()) return;
        if (const std::optional<Rect> seen = SeenPart(node)) {
            nodes.push_back(&node);
            middles.push_back(seen->Centre());
        }
    });
    const std::vector<std::vector<PointerTarget*>> hits = Pointer::RayCastEach(middles);
    std::vector<Vec2> targets;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (!hits[i].empty() && hits[i].front()->GetNode().IsWithin(*nodes[i])) targets.push_back(ToWindow(middles[i]));
    }
    return targets;
}

std::vector<std::string> Driver::Audit(const Node* topmost) {
    std::vector<std::string> problems;
    // What is looked at for something that lies over it: each tappable control, and the letters of each text.
    struct Looked {
        const Node* node;
        std::string what;
        std::vector<Vec2> points;
        bool card = false;  // looked at only for the buttons of its own screen
    };
    std::vector<Looked> looked;
    // The order of the tree is the order of drawing, what comes later over what came before.
    std::map<const Node*, int> drawn;
    VisitShown([&](const Node& node) {
        drawn.emplace(&node, static_cast<int>(drawn.size()));
        const std::optional<Rect> seen = SeenPart(node);
        if (!seen) return;
        for (const Text* text : node.GetOwn<Text>()) {
            if (!text->IsEnabled() || text->GetText().empty()) continue;
            const std::string plain = text->PlainText();
            const std::string quoted = "\"" + AsRead(plain) + "\"";
            if (text->Overflows()) problems.push_back(node.Path() + ": " + quoted + " leaves its box");
            if (IsKeyName(plain)) problems.push_back(node.Path() + ": shows the key " + quoted);
            const std::vector<std::string> lines = text->Lines();
            if (lines.size() > 1 &&
                std::ranges::any_of(lines, [](const std::string& line) { return IsNumberAlone(line); }))
                problems.push_back(node.Path() + ": " + quoted + " leaves a number alone on a line");
            // Letters wider than the layout measured spill over what the text is written on.
            const Rect ink = ScreenInk(*text), box = node.ScreenBounds();
            constexpr float SPILL = 3;  // reference pixels, the overhang of a letter beyond its advance
            if (!ink.IsEmpty() && !IsTurned(node) && (ink.Min.x < box.Min.x - SPILL || ink.Max.x > box.Max.x + SPILL))
                problems.push_back(node.Path() + ": the letters of " + quoted + " spill out of its box");
            const Rect inkSeen = ink.Intersection(*seen);
            if (!inkSeen.IsEmpty()) looked.push_back({&node, quoted, Samples(inkSeen)});
        }
        const Button* button = node.TryGet<Button>();
        if (button && button->IsInteractable() && button->HasAction() && !IsTurned(node))
            looked.push_back({&node, "", Samples(*seen)});
        else if (IsCard(node) && !node.TryGetInParents<Button>() && !IsTurned(node))
            looked.push_back({&node, "", Samples(*seen), true});
    });
    // Another control drawn over part of it, or a notice. What lies wholly under something drawn over it, such as
    // the street under a page or anything under a board's backdrop, is put away, not covered.
    std::vector<Vec2> points;
    for (const Looked& one : looked) points.insert(points.end(), one.points.begin(), one.points.end());
    const std::vector<std::vector<PointerTarget*>> hits = Pointer::RayCastEach(points);
    std::size_t at = 0;
    for (const Looked& one : looked) {
        const Rect part = Rect{one.points.front(), one.points.back()};
        const Node* over = nullptr;
        bool putAway = false;
        for (std::size_t i = 0; i < one.points.size() && !putAway; ++i) {
            const Node* here = nullptr;
            for (const PointerTarget* hit : hits[at + i]) {
                const Node& top = hit->GetNode();
                if (top.IsWithin(*one.node) || one.node->IsWithin(top)) break;
                // A text or a picture is no target: it lies over those drawn before it.
                const auto order = drawn.find(&top);
                if ((!one.what.empty() || one.card) && (order == drawn.end() || order->second < drawn.at(one.node)))
                    break;
                const std::optional<Rect> surface = SeenPart(top);
                if (surface && Encloses(*surface, part)) {
                    putAway = true;
                    break;
                }
                // Neighbours of one kind, such as the seats of a line-up, may touch.
                const bool neighbour = top.Parent() == one.node->Parent() || top.Name() == one.node->Name();
                if (!here && !neighbour &&
                    (!one.card || (top.TryGet<Button>() && ScreenOf(top) == ScreenOf(*one.node))))
                    here = &top;
            }
            if (here && !over) over = here;
        }
        at += one.points.size();
        if (over && !putAway)
            problems.push_back(one.node->Path() + (one.what.empty() ? "" : " " + one.what) + ": partly under " +
                               over->Path());
    }
    if (!topmost) return problems;
    for (const Button* button : topmost->GetAll<Button>()) {
        const Node& node = button->GetNode();
        if (!IsShown(node) || !button->IsInteractable() || !button->HasAction() || Reaches(node)) continue;
        if (ScrollView* list = node.TryGetInParents<ScrollView>()) {
            list->ScrollTo(node);
            Scene::instance().ArrangeLayouts();
            if (Reaches(node)) continue;
        }
        const std::optional<Rect> seen = SeenPart(node);
        const std::vector<PointerTarget*> hits =
            seen ? Pointer::RayCast(seen->Centre()) : std::vector<PointerTarget*>{};
        problems.push_back(
            node.Path() + ": an enabled button that no tap reaches" +
            (hits.empty() ? std::string(seen ? "" : ", off screen") : ", under " + hits.front()->GetNode().Path()));
    }
    return problems;
}

std::vector<Driver::Seen> Driver::Look() {
    std::vector<Seen> seen;
    VisitShown([&](const Node& node) {
        const bool tappable = !node.GetOwn<PointerTarget>().empty() || node.TryGet<Collider>();
        const std::vector<Text*> texts = node.GetOwn<Text>();
        // A picture is seen when it has a name of its own, such as a badge or a guiding hand.
        if (!tappable && texts.empty() && (node.Name().empty() || !node.TryGet<Image>())) return;
        std::optional<Rect> part = SeenPart(node);
        // A shape of the world, such as a building, is seen where its middle is.
        if (const Collider* shape = node.TryGet<Collider>(); !part && shape) {
            const Vec2 centre = shape->ScreenCentre();
            if (SCREEN_RECT.Contains(centre)) part = Rect{centre, centre};
        }
        if (!part) return;
        Seen one{node.Path(),
                 {},
                 tappable,
                 true,
                 {ToWindow({part->Min.x, part->Max.y}), ToWindow({part->Max.x, part->Min.y})}};
        for (const Text* text : texts) one.Texts.push_back(AsRead(text->PlainText()));
        if (const Button* button = node.TryGet<Button>()) one.Enabled = button->IsInteractable();
        seen.push_back(std::move(one));
    });
    return seen;
}

std::vector<std::string> Driver::List() {
    std::vector<std::string> lines;
    for (const Seen& node : Look()) {
        if (!node.Tappable && node.Texts.empty()) continue;
        const std::string& path = node.Path;
        std::string line = (path.find(' ') == path.npos ? path : '"' + path + '"') +
                           (node.Tappable ? node.Enabled ? " [tap]" : " [tap, off]" : "");
        for (const std::string& text : node.Texts) line += " \"" + text + "\"";
        lines.push_back(line);
    }
    return lines;
}

void FlakyAds::ShowRewardedVideo(const std::string& placement) {
    switch (NextFault) {
        case Fault::ShowFails:
        case Fault::NeverReady: return Report({AdEvent::Kind::ShowFailed, false, "the network failed"});
        case Fault::FailsAfterOpening:
            Report({AdEvent::Kind::Opened});
            return Report({AdEvent::Kind::ShowFailed, false, "the video stopped"});
        case Fault::EndsEarly:
            videos_.ShowRewardedVideo(placement);
            videos_.CloseEarly();
            return;
        case Fault::None:
        case Fault::Repeats: videos_.ShowRewardedVideo(placement); return;
    }
}

void FlakyAds::Report(AdEvent event) {
    if (NextFault == Fault::Repeats) held_.Push(event, DelaySeconds);
    held_.Push(std::move(event), DelaySeconds);
}

std::optional<AdEvent> FlakyAds::Poll() {
    while (std::optional<AdEvent> event = videos_.Poll()) Report(std::move(*event));
    return held_.Pop();
}

void FlakyStore::Initialize(const std::vector<std::string>& consumableProductIds) {
    // A new run: what the store still held for the last one is lost, and the purchases that it never saw confirmed
    // come again.
    held_.Clear();
    if (NextFault != Fault::StartFails) return store_.Initialize(consumableProductIds);
    Report({StoreEvent::Kind::InitializeFailed, {}, {}, "NoProductsAvailable"});
}

void FlakyStore::Purchase(const std::string& productId) {
    if (NextFault != Fault::SaleFails) return store_.Purchase(productId);
    Report({StoreEvent::Kind::PurchaseFailed, productId, {}, "PaymentDeclined"});
}

void FlakyStore::Report(StoreEvent event) {
    if (event.kind == StoreEvent::Kind::Purchased && NextFault == Fault::DeliversTwice) held_.Push(event, DelaySeconds);
    held_.Push(std::move(event), DelaySeconds);
}

std::optional<StoreEvent> FlakyStore::Poll() {
    while (std::optional<StoreEvent> event = store_.Poll()) Report(std::move(*event));
    return held_.Pop();
}

}  // namespace ostrel
