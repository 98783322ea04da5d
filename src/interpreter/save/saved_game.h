#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "gamedata/events/event_position.h"
#include "interpreter/indent_records.h"
#include "interpreter/state/numbered_table.h"
#include "platform/support/json.h"
#include "presentation/screen/layer_state.h"

namespace avg {

// What the save screen shows of a frame.
struct SaveHeader {
    std::string story_name;
    std::optional<std::chrono::local_seconds> save_time;

    // Whatever can be read of it.
    static SaveHeader read(const Json& frame);
};

// The message box as the reader saw it.
struct ShownMessage {
    std::optional<EventPosition> shown;  // the SHOW_TEXT that it shows, if any
    // How many of the latest messages the load shows again, as it runs them once more. The one shown is put
    // up when it is none of them, or under a custom screen that the load opens again.
    int shown_again = 0;
    bool is_cleared = false;  // its box was made transparent, as by a message that clears itself on its tap
};

// The content of a save frame; docs/formats.md describes its text.
struct SavedGame {
    static constexpr int kNoCustomScreen = -1;

    SaveHeader header;
    TableEntries<int> variables;
    TableEntries<std::string> strings;
    CallStack logic;
    ScreenState canvas;
    int cui_index = kNoCustomScreen;
    std::optional<ShownMessage> message;  // none in frames older than the record
    std::string bgm;
    std::vector<std::string> replay;  // the text log's recent messages, as WindowPlayback keeps them

    Json to_frame() const;
    // Nothing when the frame is damaged.
    static std::optional<SavedGame> read(const Json& frame);
};

}  // namespace avg
