#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace ostrel {

class DailyTaskBase;

// One of today's tasks in the contract window, with a button that leads to where it is done.
class DailyTaskItemUI : public Component {
public:
    void SetInfo(const DailyTaskBase& taskBase);

private:
    Child<Text> TitleText{this, "TaskTitle"}, ContentText{this, "TaskContent"};
    Child<Text> ProgressText{this, "BarText"}, PointText{this, "PointText"};
    Child<Image> ProgressImage{this, "Fill"};
    Child<Node> DoneImage{this, "Done"}, GoButton{this, "GoButton"};
};

}  // namespace ostrel
