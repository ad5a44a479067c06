#include "game/core/framework/Board.h"

#include <algorithm>
#include <deque>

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
}

void Board::Show() {
    reshowing_ = true;
    SetActive(false);
    reshowing_ = false;
    GetNode().SetSortingOrder(++OpenBoards::instance().last);
    if (Node* frame = GetNode().TryFind("Frame")) Animate(*frame);
    SetActive(true);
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
    while (!IsAnyShown() && !boards.queued.empty()) {
        auto [next, prepare] = std::move(boards.queued.front());
        boards.queued.pop_front();
        if (!next) continue;
        if (prepare) prepare();
        next->Show();
    }
}

}  // namespace ostrel
