/*
 * Turns a capo's type, family, rarity and id into sprite names and puts them on a card's nodes.
 * Fill builds on FillOwned, then shows or hides the level and stars and sets the grey by whether
 * the capo is owned. Nothing is remembered between calls, so whatever a call does not set stays on
 * the node from before.
 */
#include "game/capos/ui/CapoCard.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/capos/ManagerCalculator.h"
#include "game/core/config/ConstValue.h"

namespace ostrel::CapoCard {

namespace {

// Null for an unknown type lets the callers differ: TypeIcon falls back to a default name, while
// ShowType leaves the image alone.
const char* KnownTypeIcon(int type) {
    switch (type) {
        case ConstValue::MANAGE_TYPE_FORCE: return "icon_force";
        case ConstValue::MANAGE_TYPE_MAKER: return "icon_maker";
        case ConstValue::MANAGE_TYPE_TRADER: return "icon_trader";
        default: return nullptr;
    }
}

const char* KnownFamilyIcon(int country) {
    switch (country) {
        case ConstValue::MAFIA: return "icon_mafia";
        case ConstValue::YAKUZA: return "icon_yakuza";
        case ConstValue::GANGSTAR: return "icon_gangstar";
        default: return nullptr;
    }
}

}  // namespace

const char* TypeIcon(int type) {
    const char* icon = KnownTypeIcon(type);
    return icon ? icon : "icon_force";
}

void ShowType(Image& image, std::uint8_t managerType) {
    if (const char* icon = KnownTypeIcon(managerType)) image.SetSprite(icon);
}

void ShowFamily(Image& image, std::uint8_t country) {
    if (const char* icon = KnownFamilyIcon(country)) image.SetSprite(icon);
}

void OutlineRarity(Text& label, std::uint8_t rarity) {
    switch (rarity) {
        case ConstValue::RARE: label.SetOutline(ConstValueCapo::RARE_COLOR); break;
        case ConstValue::EPIC: label.SetOutline(ConstValueCapo::EPIC_COLOR); break;
        case ConstValue::LEGENDARY: label.SetOutline(ConstValueCapo::LEGENDARY_COLOR); break;
        default: break;
    }
}

void ShowStars(const Node& row, std::uint8_t star, std::uint8_t upTo) {
    // Subtracting 1 before the remainder keeps a full tier full: 5 stars give 4 % 5 + 1 = 5, and 6
    // stars give 1. No stars is a case of its own.
    const int shown = star == 0 ? 0 : (star - 1) % 5 + 1;
    // Tiers count from 1: stars 1 to 5 use icon_star_1, and 6 to 10 use icon_star_2.
    const std::string tier = "icon_star_" + std::to_string(star == 0 ? 1 : (star - 1) / 5 + 1);
    for (int i = 0; i < row.ChildCount(); ++i) {
        Node& image = row.GetChild(i);
        // With seven stars and `upTo` 5, two images show the second tier and three are empty. The
        // loop ends with the row's children, so a larger `upTo` adds no images.
        image.SetActive(i < shown || i < upTo);
        image.Get<Image>().SetSprite(i < shown ? tier : "icon_star");
    }
}

std::string Portrait(int capoId) { return "manager_" + std::to_string(capoId); }
std::string Avatar(int capoId) { return "avatar_" + std::to_string(capoId); }
std::string Theme(std::uint8_t rarity) { return "capo_theme_" + std::to_string(rarity); }

int ShownFightPower(const ManagerModel& capo, bool conquerTheWorld) {
    const int power = ManagerCalculator::instance().GetFightPower(capo);
    // The boosters' ratio is an addition to 1: 0.5 on a power of 101 gives 151.5, shown as 151.
    return conquerTheWorld ? static_cast<int>((1 + capo.CurAddRatioFightPower_CTW) * power) : power;
}

void FillOwned(Node& card, const ManagerModel& capo) {
    card.Find<Image>("Theme").SetSprite(Theme(capo.RarityType));
    card.Find<Image>("Face").SetSprite(Portrait(capo.ManagerId));
    card.Find<Image>("Rim").SetSprite("capo_frame_" + std::to_string(capo.RarityType));
    card.Find("Crown").SetActive(capo.RarityType == ConstValue::LEGENDARY);
    ShowType(card.Find<Image>("TypeImage"), capo.ManagerType);
    ShowFamily(card.Find<Image>("CountryImage"), capo.Country);
    card.Find<Text>("LevelText").SetText(std::to_string(capo.Level));
    // A capo with star 0 is drawn with one star.
    ShowStars(card.Find("Stars"), std::max<std::uint8_t>(capo.Star, 1));
}

void Fill(Node& card, const ManagerModel& capo) {
    FillOwned(card, capo);
    // Level, stars and grey are set both ways, so a card that showed a locked capo comes right
    // when it is filled with an owned one.
    card.Find("LevelText").Parent()->SetActive(capo.Unlocked);
    card.Find("Stars").SetActive(capo.Unlocked);
    card.SetGrey(!capo.Unlocked);
}

}  // namespace ostrel::CapoCard
