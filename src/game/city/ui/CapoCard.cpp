/*
 * Turns a capo's record into the sprites and texts of a card. FillCapoCard looks up the card's
 * children by name and takes the type and family sprites from the two switch functions, which
 * other boards can also call on their own.
 */
#include "game/city/ui/CapoCard.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/config/ConstValue.h"
#include "game/core/state/GameDataModel.h"

namespace ostrel {

// A type that is neither maker nor trader gets the force icon, so the result is never null.
const char* TypeIcon(int type) {
    switch (type) {
        case ConstValue::MANAGE_TYPE_MAKER: return "icon_maker";
        case ConstValue::MANAGE_TYPE_TRADER: return "icon_trader";
        default: return "icon_force";
    }
}

const char* FamilyIcon(int country) {
    switch (country) {
        case ConstValue::YAKUZA: return "icon_yakuza";
        case ConstValue::GANGSTAR: return "icon_gangstar";
        default: return "icon_mafia";
    }
}

void FillCapoCard(Node& card, const ManagerModel& capo) {
    const std::string rarity = std::to_string(capo.RarityType);
    card.Find<Image>("Theme").SetSprite("capo_theme_" + rarity);
    card.Find<Image>("Face").SetSprite("manager_" + std::to_string(capo.ManagerId));
    card.Find<Image>("Rim").SetSprite("capo_frame_" + rarity);
    card.Find("Crown").SetActive(capo.RarityType == ConstValue::LEGENDARY);
    card.Find<Image>("TypeImage").SetSprite(TypeIcon(capo.ManagerType));
    card.Find<Image>("CountryImage").SetSprite(FamilyIcon(capo.Country));
    card.Find<Text>("LevelText").SetText(std::to_string(capo.Level));
    // A star count below 1 is treated as 1. Five stars give five of icon_star_1, while six give (6
    // - 1) % 5 + 1 = 1 of icon_star_2.
    const int star = std::max<int>(capo.Star, 1);
    const int shown = (star - 1) % 5 + 1;
    const std::string tier = "icon_star_" + std::to_string((star - 1) / 5 + 1);
    const Node& stars = card.Find("Stars");
    for (int i = 0; i < stars.ChildCount(); ++i) {
        Node& image = stars.GetChild(i);
        image.SetActive(i < shown);
        image.Get<Image>().SetSprite(tier);
    }
}

}  // namespace ostrel
