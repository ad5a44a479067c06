#include "game/capos/ui/SkillPopupsUI.h"

#include "engine/tween/Tween.h"
#include "game/capos/ManagerCalculator.h"
#include "game/capos/SkillManager.h"
#include "game/core/config/ConstValue.h"
#include "game/core/framework/AudioManager.h"
#include "game/core/framework/Optimizer.h"

namespace ostrel {

OSTREL_COMPONENT(TooltipSkillUI);
OSTREL_COMPONENT(NewSkillUnlockUI);
OSTREL_COMPONENT(SkillLevelUpUI);

namespace {

// Capo levels are written without a space on the capo screens.
std::string LevelTitle(int level) { return "Lv." + std::to_string(level); }

std::string SkillSprite(std::uint8_t skillId) { return "skill_" + std::to_string(skillId); }

const SkillBase& Skill(std::uint8_t skillId) { return *SkillManager::instance().GetSkill(skillId); }

// Both celebrations open with a sound and a turning light, and only their buttons close them.
void Celebrate(Board& board, const std::function<void()>& hide) {
    AudioManager::instance().PlaySound(ConstAudio::SOUND_UNLOCK_SKILL);
    board.Bind("OkButton", [hide] {
        PlayClick();
        hide();
    });
    Node& light = board.GetNode().Find("LightImage");
    Tween::KillAll(light);
    Tween::Rotate(light, -360, 15).SetRelative().SetEase(Ease::Linear).SetLoops(Tween::FOREVER);
}

}  // namespace

void TooltipSkillUI::SetInfo(std::uint8_t skillIndex, std::uint8_t skillId, int capoId, int capoLevel,
                             std::uint8_t capoRarity) {
    const ManagerCalculator& formulas = ManagerCalculator::instance();
    const SkillBase& skill = Skill(skillId);
    const auto slot = static_cast<std::uint8_t>(skillIndex + 1);
    const std::uint8_t level = formulas.GetLevelOfSkill(slot, capoLevel, capoRarity);
    const std::uint8_t top = formulas.GetMaxLevelOfSkill(slot, capoRarity);
    const auto requirement = [&](int skillLevel) {
        return Localize(KeyConfigText::txt_require_capo_lv) +
               std::to_string(formulas.GetReqLevelCapoOfSkill(slot, static_cast<std::uint8_t>(skillLevel), capoRarity));
    };
    const auto content = [&](int skillLevel) {
        return skill.GetContent(static_cast<std::uint8_t>(skillLevel), capoRarity, capoId);
    };
    TitleSkillText->SetText(skill.GetTitle());
    // A locked slot shows levels 1 and 2; an unlocked one its level, and the next unless it is at the top.
    const int shown = level == 0 ? 1 : level;
    const bool locked = level == 0;
    LSTitleText->SetText(LevelTitle(shown));
    LSTitleText->SetColor(locked ? ConstValueCapo::LEVEL_SKILL_LOCK_COLOR : ConstValueCapo::LEVEL_SKILL_UNLOCK_COLOR);
    LSContentText->SetText(content(shown));
    LSReqText->GetNode().SetActive(locked);
    if (locked) LSReqText->SetText(requirement(1));
    const bool next = locked || level < top;
    NextLS->SetActive(next);
    if (next) {
        NextLSTitleText->SetText(LevelTitle(shown + 1));
        NextLSTitleText->SetColor(ConstValueCapo::LEVEL_SKILL_LOCK_COLOR);
        NextLSContentText->SetText(content(shown + 1));
        NextLSReqText->SetText(requirement(shown + 1));
    }
    Arrange();
}

// The title's band, the level's block, a gap and the next level's block: each block is its title, its content and its
// requirement when shown, one under the other, each as tall as its text. The blocks stand a little higher than their
// bands, so that the last line clears the frame at the bottom as the title clears it at the top.
void TooltipSkillUI::Arrange() {
    const auto height = [](const Text& text) { return text.GetNode().IsActiveSelf() ? text.GetNode().Size().y : 0.f; };
    const auto stack = [&](Node& block, std::initializer_list<const Text*> lines) {
        float y = 0;
        for (const Text* line : lines) {
            line->GetNode().SetY(-y);
            y += height(*line);
        }
        block.SetSize({block.Size().x, y});
        return y;
    };
    const float title = height(*TitleSkillText) + GAP;
    TitleSkillText->GetNode().SetY(-TOP_MARGIN);
    LS->SetY(-(title - LIFT));
    float total = title + stack(*LS, {&*LSTitleText, &*LSContentText, &*LSReqText}) + GAP;
    if (NextLS->IsActiveSelf()) {
        NextLS->SetY(-(total - 2 * LIFT));
        total += stack(*NextLS, {&*NextLSTitleText, &*NextLSContentText, &*NextLSReqText});
    }
    GetNode().SetSize({WIDTH, total});
}

void NewSkillUnlockUI::SetInfo(std::uint8_t skillId, std::uint8_t RarityCapo, int CapoId) {
    const SkillBase& skill = Skill(skillId);
    SkillImage->SetSprite(SkillSprite(skillId));
    SkillTitleText->SetText(skill.GetTitle());
    SkillContentText->SetText(skill.GetContent(1, RarityCapo, CapoId));
    Show();
}

void NewSkillUnlockUI::OnShow() {
    Celebrate(*this, [this] { Hide(); });
}

void SkillLevelUpUI::SetInfo(std::uint8_t skillId, std::uint8_t NextLevelSkill, std::uint8_t RarityCapo, int CapoId) {
    const SkillBase& skill = Skill(skillId);
    PreSkillImage->SetSprite(SkillSprite(skillId));
    NewSkillImage->SetSprite(SkillSprite(skillId));
    SkillTitleText->SetText(skill.GetTitle());
    PreLevelSkillText->SetText(LevelTitle(NextLevelSkill - 1));
    NewLevelSkillText->SetText(LevelTitle(NextLevelSkill));
    PreContentSkillText->SetText(skill.GetContent(NextLevelSkill - 1, RarityCapo, CapoId));
    NewContentSkillText->SetText(skill.GetContent(NextLevelSkill, RarityCapo, CapoId));
    Show();
}

void SkillLevelUpUI::OnShow() {
    Celebrate(*this, [this] { Hide(); });
}

}  // namespace ostrel
