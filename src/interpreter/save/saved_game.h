#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gamedata/events/event_position.h"
#include "interpreter/indent_records.h"
#include "interpreter/save/item_lists.h"
#include "interpreter/state/game_strings.h"
#include "interpreter/state/numbered_table.h"
#include "presentation/screen/layer_state.h"

namespace avg {

// What the save screen shows of a frame.
struct SaveHeader {
    // Of the story name that is kept, cut after a whole character. The save screen cuts it again to what
    // fits.
    static constexpr std::size_t kMaxStoryNameBytes = 4096;

    std::string story_name;
    std::optional<std::chrono::local_seconds> save_time;

    // Whatever can be read of it; the rest of the frame is only checked. Nothing when the frame is refused
    // whole, as SavedGame::read refuses it.
    static std::optional<SaveHeader> read(std::string_view frame);
};

// The message box as the reader saw it.
struct ShownMessage {
    std::optional<EventPosition> shown;  // the SHOW_TEXT that it shows, if any
    // How many of the latest messages the load shows again, as it runs them once more. The one shown is put
    // up when it is none of them, or under a custom screen that the load opens again.
    int shown_again = 0;
    bool is_cleared = false;  // its box was made transparent, as by a message that clears itself on its tap
};

// The content of a save frame; docs/formats.md describes its text, and write_frame writes it.
struct SavedGame {
    static constexpr int kNoCustomScreen = -1;
    static constexpr std::size_t kMaxReplayEntries = 50;
    // Of a text or a speaker in the list. It goes into every save, and a game's message may be of any length.
    static constexpr std::size_t kMaxReplayEntryBytes = std::size_t{16} << 10;
    // Besides the tables: the recent messages, and what the game's own data puts in a frame: its names, the
    // pictures' names and the blocks that the stories hold open.
    static constexpr std::size_t kMaxOtherBytes = std::size_t{16} << 20;
    // The variables and strings at their fullest, and the rest. A larger frame is damaged, and none is
    // written.
    static constexpr std::size_t kMaxFrameBytes =
        longest_number_list(NumberedTable<int>::kMaxIndex) +
        longest_text_list(NumberedTable<std::string>::kMaxIndex, GameStrings::kMaxTotalBytes) +
        kMaxOtherBytes;

    SaveHeader header;
    TableEntries<int> variables;
    TableEntries<std::string> strings;
    CallStack logic;
    ScreenState canvas;
    int cui_index = kNoCustomScreen;
    std::optional<ShownMessage> message;  // none in frames older than the record
    std::string bgm;
    std::vector<std::string> replay;  // the text log's recent messages, as WindowPlayback keeps them

    // Nothing when the frame is damaged. Whole, it is refused when it is no JSON object of objects and
    // strings, has a key twice where it is known or an entry twice in a numbered list, more than
    // kMaxReplayEntries in "RePlay" or more than a million open blocks; only the game is lost when a leaf
    // does not read, a list of open blocks lacks an entry that it counts, a node that every game has is
    // missing, or its choices have more than a million options. A recent message that does not read, or that
    // "RePlay" counts and lacks, costs only that list. Unknown keys are passed over, and longer replay texts
    // and story names are cut.
    static std::optional<SavedGame> read(std::string_view frame);
};

}  // namespace avg
