#include "game/core/framework/Board.h"

#include <algorithm>
#include <deque>

#include "engine/scene/Prefab.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/framework/BackSystem.h"
#include "game/core/framework/Util.h"

namespace ostrel {

OSTREL_COMPONENT(Board);

namespace {

// Between the boards that close and one that comes in after them, each.
constexpr float OPENING_SECONDS = 0.3f;

// From half the screen below its place.
float SlideDistance() { return Util::GetScreenHeight() / 2; }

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
    attributes.Read("backKey", backKey_);
    attributes.Read("template", template_);
    attributes.Read("motion", motion_, {"pop", "slide", "none"});
    attributes.Read("closing", closingMotion_, {"none", "slide"});
    attributes.Read("seconds", seconds_);
    attributes.Read("popFrom", popFrom_);
    if (closingMotion_ == Closing::Slide && !template_.empty())
        throw ContentError("a board made afresh once closed closes at once");
}

void Board::Show() {
    if (closing_) FinishClosing();
    reshowing_ = true;
    SetActive(false);
    reshowing_ = false;
    GetNode().SetSortingOrder(++OpenBoards::instance().last);
    if (Node* frame = GetNode().TryFind("Frame")) Animate(*frame);
    SetActive(true);
}

void Board::Show(std::function<void()> shown, bool overlay, std::function<void()> hidden) {
    // The last opening ends first, with its own actions.
    if (closing_) FinishClosing();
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
    co_await WaitForSecondsRealtime(seconds_);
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
        frame.SetScale(popFrom_);
        Tween::Scale(frame, 1, seconds_).SetEase(Ease::OutBack);
    } else {
        if (!restingPosition_) restingPosition_ = frame.Position();
        frame.SetY(restingPosition_->y - SlideDistance());
        Tween::MoveY(frame, restingPosition_->y, seconds_).SetEase(Ease::OutCubic);
    }
}

void Board::Hide() {
    if (!IsShown()) return;
    Node* frame = GetNode().TryFind("Frame");
    if (closingMotion_ != Closing::Slide || !frame) {
        SetActive(false);
        return;
    }
    // Closed for the back key and the pointer at once, so that neither reaches it again on its way out.
    closing_ = true;
    BackSystem::Instance().RemoveAction(*this);
    GetNode().SetTouchable(false);
    if (!restingPosition_) restingPosition_ = frame->Position();
    Tween::KillAll(*frame);
    Tween::MoveY(*frame, restingPosition_->y - SlideDistance(), seconds_)
        .SetEase(Ease::InCubic)
        .OnComplete(this, [this] { FinishClosing(); });
}

void Board::FinishClosing() {
    if (Node* frame = GetNode().TryFind("Frame")) Tween::KillAll(*frame);
    closing_ = false;
    GetNode().SetTouchable(true);
    SetActive(false);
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
    // Its screen went away around it on its way out: it has closed, and stays closed when the screen comes back.
    if (closing_) FinishClosing();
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
