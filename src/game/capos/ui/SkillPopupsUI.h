#pragma once

#include <cstdint>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/framework/Board.h"

namespace ostrel {

// The text beside a skill icon: the skill at its level, and the next level with the capo level that it needs. A slot
// that is still locked shows its first two levels.
class TooltipSkillUI : public Component {
public:
    // skillIndex counts from 0.
    void SetInfo(std::uint8_t skillIndex, std::uint8_t skillId, int capoId, int capoLevel, std::uint8_t capoRarity);

    // In reference pixels: the background's width and the gaps that its height counts.
    static constexpr float WIDTH = 520, GAP = 30;

private:
    // How far the title stands from the top, and each block above its band, in reference pixels.
    static constexpr float TOP_MARGIN = 16, LIFT = 10;

    void Arrange();

    Child<Text> TitleSkillText{this, "TitleSkillText"};
    Child<Node> LS{this, "LS"}, NextLS{this, "NextLS"};
    Child<Text> LSTitleText{this, "LS/LSTitleText"}, LSContentText{this, "LS/LSContentText"};
    Child<Text> LSReqText{this, "LS/LSReqText"};
    Child<Text> NextLSTitleText{this, "NextLS/NextLSTitleText"}, NextLSContentText{this, "NextLS/NextLSContentText"};
    Child<Text> NextLSReqText{this, "NextLS/NextLSReqText"};
};

// Celebrates a skill that a level-up has unlocked. Only its buttons close it.
class NewSkillUnlockUI : public Board, public Unique<NewSkillUnlockUI> {
public:
    void SetInfo(std::uint8_t skillId, std::uint8_t RarityCapo, int CapoId);

private:
    void OnShow() override;
    Child<Image> SkillImage{this, "SkillImage"};
    Child<Text> SkillTitleText{this, "SkillTitleText"}, SkillContentText{this, "SkillContentText"};
};

// Celebrates a skill that a level-up has raised, before and after.
class SkillLevelUpUI : public Board, public Unique<SkillLevelUpUI> {
public:
    void SetInfo(std::uint8_t skillId, std::uint8_t NextLevelSkill, std::uint8_t RarityCapo, int CapoId);

private:
    void OnShow() override;
    Child<Image> PreSkillImage{this, "PreSkillImage"}, NewSkillImage{this, "NewSkillImage"};
    Child<Text> SkillTitleText{this, "SkillTitleText"};
    Child<Text> PreLevelSkillText{this, "PreLevelSkillText"}, NewLevelSkillText{this, "NewLevelSkillText"};
    Child<Text> PreContentSkillText{this, "PreContentSkillText"}, NewContentSkillText{this, "NewContentSkillText"};
};

}  // namespace ostrel
