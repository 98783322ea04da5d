#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

// The content of a save frame; docs/formats.md describes its text.
struct SavedGame {
    static constexpr int kNoCustomScreen = -1;

    SaveHeader header;
    TableEntries<int> variables;
    TableEntries<std::string> strings;
    CallStack logic;
    ScreenState canvas;
    int cui_index = kNoCustomScreen;
    std::string bgm;
    std::vector<std::string> replay;  // a text, a speaker and a blank for each recent message, oldest first

    // The text of the last message shown, without its codes.
    std::optional<std::string_view> last_message() const;

    Json to_frame() const;
    // Nothing when the frame is damaged.
    static std::optional<SavedGame> read(const Json& frame);
};

}  // namespace avg
