#pragma once

#include <optional>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/capos/ExchangePicks.h"
#include "game/core/framework/Board.h"

namespace ostrel {

// The exchange of spare cards: the player picks a target and the cards, by hand or automatically.
class ExchangeCapoPanelUI : public Board, public Unique<ExchangeCapoPanelUI> {
public:
    void ChooseTarget(std::uint8_t index);

private:
    void OnCreate() override;
    void OnShow() override;
    void UpdateProgress();
    void DrawRow(std::size_t row);
    void ExchangeClick();

    std::optional<ExchangePicks> picks_;
    Child<Node> CapoExchangeTargets{this, "CapoExchangeTargets"}, CapoContentTransform{this, "CapoList/Content"};
    Child<Image> ProgressImage{this, "Progress/Fill"};
    Child<Text> ProgressText{this, "Progress/BarText"}, NoteText{this, "NoteText"};
    Child<Node> ExchangeButton{this, "ExchangeButton"};
};

// Shows the cards that the exchange will take. Its close button and the back key return to the picks.
class ExchangeCapoConfirmPanelUI : public Board, public Unique<ExchangeCapoConfirmPanelUI> {
public:
    void Open(const ExchangePicks& picks);

private:
    void OnCreate() override;
    void ExchangeCapo();

    const ExchangePicks* picks_ = nullptr;
    Child<Node> CapoExchangeTargets{this, "CapoExchangeTargets"}, CapoContentTransform{this, "CapoList/Content"};
};

// The drawn capo. However it is closed, it claims the capo, unless a save has granted it already.
class ExchangeCapoResultPanel : public Board, public Unique<ExchangeCapoResultPanel> {
public:
    void Open(int capoId);

private:
    void OnCreate() override;
    void Close() override;
};

}  // namespace ostrel
