#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Node.h"
#include "game/core/state/GameDataModel.h"

namespace ostrel {

class Image;
class Text;

// The pictures by which every screen shows a capo, and its card, Kit.CapoCard.
namespace CapoCard {

// The sprite of a capo's type, which a business's type shares; an unknown type shows the first.
const char* TypeIcon(int type);
// An image of a type or a family that no picture stands for keeps what it shows.
void ShowType(Image& image, std::uint8_t managerType);
void ShowFamily(Image& image, std::uint8_t country);
// Outlines a rarity's label in the rarity's colour; another rarity leaves it as it is.
void OutlineRarity(Text& label, std::uint8_t rarity);
// Stars come in tiers of five: seven stars show two of the second tier. The images after them show empty stars up to
// the capo's top star when `upTo` gives one, and are hidden otherwise.
void ShowStars(const Node& row, std::uint8_t star, std::uint8_t upTo = 0);
std::string Portrait(int capoId);  // the bust, as on a card
std::string Avatar(int capoId);    // round
std::string Theme(std::uint8_t rarity);
// A capo's fight power as the screens show it: raised by its boosters in the world mode, and truncated.
int ShownFightPower(const ManagerModel& capo, bool conquerTheWorld);

// Fills a card with a capo that is owned.
void FillOwned(Node& card, const ManagerModel& capo);
// Fills a card. A capo that is not owned is grey, and shows neither level nor stars.
void Fill(Node& card, const ManagerModel& capo);

}  // namespace CapoCard

}  // namespace ostrel
