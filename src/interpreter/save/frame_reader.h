#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "interpreter/save/saved_game.h"
#include "platform/support/json_members.h"

namespace avg {

// One pass over a frame's text, node by node. The header is always read; the game only when it is asked
// for, and otherwise only the shape of the frame is checked.
class FrameReader {
public:
    FrameReader(std::string_view text, bool reads_game) : _json(text), _reads_game(reads_game) {}

    // Throws RefusedJson when the frame is refused whole.
    void read();

    SaveHeader& header() { return _game.header; }
    // Nothing when a leaf did not read or a node that every game has is missing.
    std::optional<SavedGame> take_game();

private:
    struct Level;

    bool decodes() const { return _reads_game && _is_whole; }
    // Reads a leaf of at most `max_bytes` through `decode`, which may throw DamagedLeaf. That, a node in its
    // place or a longer text make `is_whole` false.
    template <typename Decode>
    void decode_leaf(bool& is_whole, std::size_t max_bytes, Decode decode);

    void read_header();
    void read_tables();
    void read_logic();
    std::optional<CallStack> finish(Level level) const;
    void read_indent_stack(Level& level);
    void read_canvas();
    void read_music();
    void read_replay();

    JsonMembers _json;
    bool _reads_game;
    SavedGame _game;
    bool _is_whole = true;  // the game, as far as it has been read
    bool _has_tables = false;
    bool _has_layers = false;
    std::size_t _open_blocks = 0;     // in the stories that the frame holds
    std::size_t _choice_targets = 0;  // of their choice blocks
};

}  // namespace avg
