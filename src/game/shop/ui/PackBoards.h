#pragma once

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/framework/Board.h"

namespace ostrel {

class PackController;
struct tagResourceItem;

// One good in a pack: its picture, its name and how many. A tap tells more about it.
class ItemInPackUI : public Component {
public:
    void SetInfo(const tagResourceItem& item);

    int ItemId = 0;
    int ItemNum = 0;

private:
    Child<Image> Icon{this, "Tile/Icon"};
    Child<Text> AmountText{this, "Tile/AmountText"}, NameText{this, "NameText"};
};

// What the two pack boards share: the contents, the price and the buy button, which closes the board once the
// purchase has gone through.
class PackBoard : public Board {
protected:
    void OnShow() override;
    virtual const PackController& Pack() const = 0;
    virtual const std::string& Sku() const = 0;
    virtual float DefaultPrice() const = 0;
    virtual void Buy() = 0;
    void CloseOnSuccess(bool success);
};

// The weekend pack, with the time left of its day.
class WeekendPackUI : public PackBoard, public Unique<WeekendPackUI> {
    void OnShow() override;
    void Update() override;
    const PackController& Pack() const override;
    const std::string& Sku() const override;
    float DefaultPrice() const override;
    void Buy() override;

    int shownSeconds_ = -1;
};

// The clean-the-street pack, on offer every day.
class CleanTheStreetPackUI : public PackBoard, public Unique<CleanTheStreetPackUI> {
    const PackController& Pack() const override;
    const std::string& Sku() const override;
    float DefaultPrice() const override;
    void Buy() override;
};

}  // namespace ostrel
