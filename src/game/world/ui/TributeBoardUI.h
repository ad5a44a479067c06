#pragma once

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/framework/Board.h"

namespace ostrel {

// Counts up the time and the cigars that a colony gathered, as its tribute is claimed, then flies the cigars to their
// counter. The claim is paid already: the back key does nothing here, and only the board's buttons close it.
class TributeRewardIdleUI : public Board, public Unique<TributeRewardIdleUI> {
public:
    void SetInfo(const std::string& continentName, double cigar, double idleTime, float maxTimeInHour,
                 double incomePerMin);

private:
    void OnCreate() override;
    void OnHide() override;
    void OnBackKey() override {}
    Routine CountUp(double cigar, double idleTime, float fill);

    Child<Text> CigarText{this, "Cigars/AmountText"}, IdleTimeText{this, "Bar/BarText"},
        MaxIdleTimeText{this, "MaxText"}, NoteIncomePerMinText{this, "IncomePerMin/ValueText"},
        NoteMaxIdleTimeText{this, "MaxIdleTime/ValueText"};
    Child<Image> ProgressIdleTimeImage{this, "Bar/Fill"};
    Child<Node> BaseProgressIdleTimeImage{this, "Bar"}, IdleTimeTransform{this, "Bar/Marker"};
    double CigarIncome = 0;
};

}  // namespace ostrel
