#pragma once

#include <string>

#include "interpreter/save/saved_game.h"

namespace avg {

// The text of a frame file: the one-line form and a line feed (docs/formats.md). SavedGame::read reads it
// back.
std::string write_frame(const SavedGame& game);

}  // namespace avg
