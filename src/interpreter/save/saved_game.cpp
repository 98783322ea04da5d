/*
 * Runs a FrameReader over a frame's text, for the header alone or the whole game, and turns a
 * thrown RefusedJson into nothing.
 */
#include "interpreter/save/saved_game.h"

#include <utility>

#include "interpreter/save/frame_reader.h"

namespace avg {

std::optional<SaveHeader> SaveHeader::read(std::string_view frame) {
    try {
        FrameReader reader(frame, /*reads_game=*/false);
        reader.read();
        return std::move(reader.header());
    } catch (const RefusedJson&) {
        return std::nullopt;
    }
}

std::optional<SavedGame> SavedGame::read(std::string_view frame) {
    try {
        FrameReader reader(frame, /*reads_game=*/true);
        reader.read();
        // Also nothing, without a throw, where a leaf that does not read costs only the game.
        return reader.take_game();
    } catch (const RefusedJson&) {
        return std::nullopt;
    }
}

}  // namespace avg
