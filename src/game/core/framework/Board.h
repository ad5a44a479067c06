#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/runtime/Routine.h"
#include "engine/scene/Scene.h"

namespace ostrel {

// A screen that opens over the game. It owns the opening animation, the place over the boards that are open already,
// the button "CloseButton" and the entry of the back key, which is there exactly while the board is shown. Of the
// boards open, only the newest that has a child "Dim" shows it, so the screen darkens once, right under that board.
//
// Attributes: motion: how its child "Frame" comes in: "pop" (the default), growing from popFrom (0.4) with an
//   overshoot, "slide" (up from half the screen's height below) or "none"; seconds: how long the move takes (0.3);
//   closing="slide" for a board that slides back down as it closes, in the same time, before it is hidden;
//   backKey="false" for a board that pushes no back action; template: the prefab of a board that is destroyed once it
//   has closed and made afresh from that prefab, so that nothing of one opening is left for the next.
class Board : public Component {
public:
    // A board that is open already starts afresh.
    void Show();
    // The first action runs as the board comes in, the second once it has closed. Without overlay, every board open
    // closes first, and this one comes in after them, a little later for each (real time). A board that is open already
    // comes in again, keeps the actions that it was first shown with, and runs the first once it has come in.
    void Show(std::function<void()> shown, bool overlay = true, std::function<void()> hidden = {});
    // A board that slides out is closed from here on: its back action is gone and its buttons take no tap, though it
    // stays in sight until it is down.
    void Hide();
    bool IsShown() const { return IsEnabled() && !closing_; }
    // Opens now if no board is open, else when all have closed, after those queued before it. The preparation runs
    // just before it opens.
    void Queue(std::function<void()> prepare = {});
    static bool IsAnyShown();

    // A board's close button was tapped.
    static inline StaticEvent<> OnCloseClick;

protected:
    // Draw the board and subscribe here.
    virtual void OnShow() {}
    // However it came to be hidden.
    virtual void OnHide() {}
    // What the close button and the back key do. Override it to close in another way, or to refuse.
    virtual void Close() { Hide(); }
    virtual void OnBackKey() { Close(); }

    // For boards made from Kit.Board and Kit.Sheet.
    void SetTitle(std::string_view title);

    // An override calls this one too.
    void Configure(Attributes& attributes) override;

private:
    enum class Motion { Pop, Slide, None };
    enum class Closing { None, Slide };

    void OnEnable() final;
    void OnDisable() final;
    void BindCloseButton();
    void Animate(Node& frame);
    void FinishClosing();
    // Waits in real time, so that a board comes in while the game stands still.
    Routine EnterAfter(float seconds);
    Routine AfterEntrance();
    void Rebuild();

    Motion motion_ = Motion::Pop;
    Closing closingMotion_ = Closing::None;
    float seconds_ = 0.3f, popFrom_ = 0.4f;
    bool backKey_ = true, reshowing_ = false, closing_ = false;
    std::string template_;
    std::function<void()> shown_, hidden_;
    std::optional<Vec2> restingPosition_;
};

}  // namespace ostrel
