#include "game/capos/ui/CapoCard.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/city/ui/CapoCard.h"
#include "game/core/config/ConstValue.h"

namespace ostrel::CapoCard {

void ShowType(Image& image, std::uint8_t managerType) {
    switch (managerType) {
        case ConstValue::MANAGE_TYPE_FORCE: image.SetSprite("icon_force"); break;
        case ConstValue::MANAGE_TYPE_MAKER: image.SetSprite("icon_maker"); break;
        case ConstValue::MANAGE_TYPE_TRADER: image.SetSprite("icon_trader"); break;
        default: break;
    }
}

void ShowFamily(Image& image, std::uint8_t country) {
    switch (country) {
        case ConstValue::MAFIA: image.SetSprite("icon_mafia"); break;
        case ConstValue::YAKUZA: image.SetSprite("icon_yakuza"); break;
        case ConstValue::GANGSTAR: image.SetSprite("icon_gangstar"); break;
        default: break;
    }
}

void ShowStars(const Node& row, std::uint8_t star, std::uint8_t upTo) {
    const int shown = star == 0 ? 0 : (star - 1) % 5 + 1;
    const std::string tier = "icon_star_" + std::to_string(star == 0 ? 1 : (star - 1) / 5 + 1);
    for (int i = 0; i < row.ChildCount(); ++i) {
        Node& image = row.GetChild(i);
        image.SetActive(i < shown || i < upTo);
        image.Get<Image>().SetSprite(i < shown ? tier : "icon_star_empty");
    }
}

std::string Portrait(int capoId) { return "manager_" + std::to_string(capoId); }
std::string Avatar(int capoId) { return "avatar_" + std::to_string(capoId); }
std::string Theme(std::uint8_t rarity) { return "capo_theme_" + std::to_string(rarity); }

void Fill(Node& card, const ManagerModel& capo) {
    FillCapoCard(card, capo);
    card.Find("LevelText").Parent()->SetActive(capo.Unlocked);
    card.Find("Stars").SetActive(capo.Unlocked);
    card.SetGrey(!capo.Unlocked);
}

}  // namespace ostrel::CapoCard
