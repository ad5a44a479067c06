#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/Scene.h"

namespace ostrel {

// A screen that opens over the game. It owns the opening animation, the place over the boards that are open already,
// the button "CloseButton" and the entry of the back key, which is there exactly while the board is shown. Of the
// boards open, only the newest that has a child "Dim" shows it, so the screen darkens once, right under that board.
//
// Attributes: motion: how its child "Frame" comes in: "pop" (the default), "slide" (up from below) or "none";
//   backKey="false" for a board that pushes no back action.
class Board : public Component {
public:
    // A board that is open already starts afresh.
    void Show();
    void Hide() { SetActive(false); }
    bool IsShown() const { return IsEnabled(); }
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

    void OnEnable() final;
    void OnDisable() final;
    void BindCloseButton();
    void Animate(Node& frame);

    Motion motion_ = Motion::Pop;
    bool backKey_ = true, reshowing_ = false;
    std::optional<Vec2> restingPosition_;
};

}  // namespace ostrel
