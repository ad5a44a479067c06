#pragma once

#include <string>

#include "game/core/framework/Board.h"

namespace ostrel {

class Text;
struct BusinessModel;

// Explains a business's numbers: its cash a cycle, its cycle, the price of its next level and its automation, each as
// the factors that make it up and their result. It reads the records and formulas that production uses.
class BusinessDetailPanelUI : public Board, public Unique<BusinessDetailPanelUI> {
public:
    // The business of that kind on the current street; the panel stays empty when there is none.
    void Show(int businessId);

private:
    using Board::Show;
    void OnShow() override;
    void Fill(const BusinessModel& business);
    Node& AddSection(const char* titleKey);
    void AddFactor(Node& section, const std::string& title, const std::string& num, const char* icon);
    void SetResult(Node& section, const std::string& num, const char* icon, bool bShowEqual);
    // A row for a skill of the business's capo that works here.
    void AddSkillFactor(Node& section, std::uint8_t skillId, double value);

    Child<Node> ContentTransform{this, "Content"};
    int businessId_ = 0;
};

}  // namespace ostrel
