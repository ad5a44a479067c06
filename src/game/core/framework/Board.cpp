#include "game/core/framework/Board.h"

#include <algorithm>
#include <deque>

#include "engine/scene/Prefab.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/framework/BackSystem.h"

namespace ostrel {

OSTREL_COMPONENT(Board);

namespace {

constexpr float OPENING_SECONDS = 0.3f;
constexpr float POP_START_SCALE = 0.4f;

// The boards that are open, oldest first, and those waiting for all to close. Each board that opens is sorted over
// all that opened before it.
struct OpenBoards : Singleton<OpenBoards> {
    int last = 0;
    std::vector<Handle<Board>> shown;
    std::deque<std::pair<Handle<Board>, std::function<void()>>> queued;

    void Forget(const Board& board) {
        std::erase_if(shown, [&](const Handle<Board>& open) { return !open || open.Get() == &board; });
    }
    // One darkening, under the newest board that brings one.
    void PlaceDim() const {
        bool placed = false;
        for (auto open = shown.rbegin(); open != shown.rend(); ++open) {
            if (!*open) continue;
            for (Node* child : (*open)->GetNode().Children()) {
                if (child->Name() != "Dim") continue;
                child->SetActive(!placed);
                placed = true;
            }
        }
    }
};

}  // namespace

void Board::Configure(Attributes& attributes) {
    attributes.Read("motion", motion_, {"pop", "slide", "none"});
    attributes.Read("backKey", backKey_);
    attributes.Read("template", template_);
}

void Board::Show() {
    reshowing_ = true;
    SetActive(false);
    reshowing_ = false;
    GetNode().SetSortingOrder(++OpenBoards::instance().last);
    if (Node* frame = GetNode().TryFind("Frame")) Animate(*frame);
    SetActive(true);
}

void Board::Show(std::function<void()> shown, bool overlay, std::function<void()> hidden) {
    if (IsShown()) {
        Show();
        StartRoutine(AfterEntrance());
        return;
    }
    shown_ = std::move(shown);
    hidden_ = std::move(hidden);
    OpenBoards& boards = OpenBoards::instance();
    std::vector<Handle<Board>> others = overlay ? std::vector<Handle<Board>>() : boards.shown;
    Show();
    // This one is open first, so that closing the others opens no queued board.
    float delay = 0;
    for (auto other = others.rbegin(); other != others.rend(); ++other) {
        if (!*other || other->Get() == this || !(*other)->IsShown()) continue;
        (*other)->Hide();
        delay += OPENING_SECONDS;
    }
    Node* frame = GetNode().TryFind("Frame");
    if (delay > 0 && frame) {
        Tween::KillAll(*frame);
        frame->SetScale(0);
        StartRoutine(EnterAfter(delay));
    } else if (shown_) {
        shown_();
    }
}

Routine Board::EnterAfter(float seconds) {
    co_await WaitForSecondsRealtime(seconds);
    if (Node* frame = GetNode().TryFind("Frame")) {
        frame->SetScale(1);
        Animate(*frame);
    }
    if (shown_) shown_();
}

Routine Board::AfterEntrance() {
    co_await WaitForSecondsRealtime(OPENING_SECONDS);
    if (shown_) shown_();
}

void Board::Queue(std::function<void()> prepare) {
    if (IsAnyShown()) {
        Hide();
        OpenBoards::instance().queued.emplace_back(*this, std::move(prepare));
        return;
    }
    if (prepare) prepare();
    Show();
}

bool Board::IsAnyShown() {
    OpenBoards& boards = OpenBoards::instance();
    return std::ranges::any_of(boards.shown, [](const Handle<Board>& open) { return open && open->IsShown(); });
}

void Board::Animate(Node& frame) {
    if (motion_ == Motion::None) return;
    Tween::KillAll(frame);
    if (motion_ == Motion::Pop) {
        frame.SetScale(POP_START_SCALE);
        Tween::Scale(frame, 1, OPENING_SECONDS).SetEase(Ease::OutBack);
    } else {
        if (!restingPosition_) restingPosition_ = frame.Position();
        frame.SetY(restingPosition_->y - frame.Size().y);
        Tween::MoveY(frame, restingPosition_->y, OPENING_SECONDS).SetEase(Ease::OutCubic);
    }
}

void Board::SetTitle(std::string_view title) { GetNode().Find<Text>("TitleText").SetText(title); }

void Board::OnEnable() {
    OpenBoards& boards = OpenBoards::instance();
    boards.Forget(*this);
    boards.shown.emplace_back(*this);
    boards.PlaceDim();
    BindCloseButton();
    if (backKey_) BackSystem::Instance().AddAction(*this, [this] { OnBackKey(); });
    OnShow();
}

void Board::BindCloseButton() {
    const Node* close = GetNode().TryFind("CloseButton");
    if (!close || close->TryGetInParents<Board>() != this || close->Get<Button>().HasAction()) return;
    close->Get<Button>().OnClick(this, [this] {
        OnCloseClick();
        Close();
    });
}

void Board::OnDisable() {
    BackSystem::Instance().RemoveAction(*this);
    OnHide();
    OpenBoards& boards = OpenBoards::instance();
    boards.Forget(*this);
    boards.PlaceDim();
    if (reshowing_) return;
    shown_ = nullptr;
    if (std::function<void()> hidden = std::exchange(hidden_, nullptr)) hidden();
    // Only a board that was closed itself, not one whose screen went away around it.
    if (!template_.empty() && !GetNode().IsActiveSelf()) Rebuild();
    while (!IsAnyShown() && !boards.queued.empty()) {
        auto [next, prepare] = std::move(boards.queued.front());
        boards.queued.pop_front();
        if (!next) continue;
        if (prepare) prepare();
        next->Show();
    }
}

// The fresh board takes this one's place among its siblings, switched off until it is asked for.
void Board::Rebuild() {
    Node& node = GetNode();
    Node& parent = *node.Parent();
    const int place = node.SiblingIndex();
    Node& fresh = Instantiate(template_, parent);
    fresh.SetActive(false);
    fresh.SetSiblingIndex(place);
    node.Destroy();
}

}  // namespace ostrel
