#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include "game/core/state/GameDataModel.h"

namespace ostrel {

// Bytes that hold no saved game. One line.
class SaveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What reading a save may take for its object graph, beside the bytes: four times what a game needs that holds the
// most of everything, and twenty times what one played for months does, so that a doctored file is set aside at once
// and not read for long.
inline constexpr std::size_t MAX_SAVE_MEMORY = 4 << 20;

// The saved game as the bytes of its file: one object graph in the binary stream format, rooted in the game data,
// each record with the members of SaveSchema.h. The same game gives the same bytes.
std::string WriteSave(const GameDataModel& game);
// Throws SaveError. A member that the file lacks reads as 0, false or empty, and a record that it lacks as new.
GameDataModel ReadSave(std::string_view bytes);

}  // namespace ostrel
