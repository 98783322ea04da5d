/*
 * Reads and replaces the files in a test player's storage directory without asking the player. The
 * readers parse what is on the disk at the moment of the call, and the restart helper swaps a
 * frame while no player is running.
 */
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/canvas/picture.h"
#include "platform/support/json.h"
#include "support/machine/disk_files.h"
#include "support/test_player.h"

namespace avg {

inline std::filesystem::path frame_file(const std::filesystem::path& storage_dir, int slot) {
    return storage_dir / ("RZKUSavedata" + std::to_string(slot));
}

inline std::filesystem::path thumbnail_file(const std::filesystem::path& storage_dir, int slot) {
    return storage_dir / ("RZKUScreenshot" + std::to_string(slot));
}

inline std::filesystem::path preferences_file(const std::filesystem::path& storage_dir) {
    return storage_dir / "preferences.json";
}

// Text that does not parse gives a default Json, not an error.
inline Json json_of(const std::filesystem::path& file) {
    return Json::parse(text_of(file)).value_or(Json{});
}

inline std::optional<Picture> picture_of(const std::filesystem::path& file) {
    return Picture::decode(as_bytes(text_of(file)));
}

// What the disk holds now.
inline Json saved_frame(const TestPlayer& player, int slot) {
    return json_of(frame_file(player.storage_dir(), slot));
}
inline Json saved_preferences(const TestPlayer& player) {
    return json_of(preferences_file(player.storage_dir()));
}

// Starts the player again with that text as the frame of slot 0.
inline void restart_with_frame(TestPlayer& player, std::string_view text) {
    // The player has to be gone first, so that nothing it writes while it shuts down can replace
    // the new text.
    player.stop();
    put_file(frame_file(player.storage_dir(), 0), text);
    player.restart();
}

}  // namespace avg
