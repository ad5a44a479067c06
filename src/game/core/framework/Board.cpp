#include "game/core/framework/Board.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/framework/BackSystem.h"

namespace ostrel {

OSTREL_COMPONENT(Board);

namespace {

constexpr float OPENING_SECONDS = 0.3f;
constexpr float POP_START_SCALE = 0.4f;

// Each board that opens is sorted over all that opened before it.
struct BoardOrder : Singleton<BoardOrder> {
    int last = 0;
};

}  // namespace

void Board::Configure(Attributes& attributes) {
    attributes.Read("motion", motion_, {"pop", "slide", "none"});
    attributes.Read("backKey", backKey_);
}

void Board::Show() {
    SetActive(false);
    GetNode().SetSortingOrder(++BoardOrder::instance().last);
    if (Node* frame = GetNode().TryFind("Frame")) Animate(*frame);
    SetActive(true);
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
}

}  // namespace ostrel
