#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace avg {

// What has to be known of a packaged game before there is a window to play it in.

// The packaged path of the story file or the map, when the folder lacks it.
std::optional<std::string> missing_game_file(const std::filesystem::path& game_dir);

// Throws GameDataError when it cannot be read.
Bytes load_story_file(const AssetStore& assets);

// The keys that the player stores in the preferences, each with the most that it writes of its value.
std::vector<Preferences::OwnKey> own_preference_keys();

// The window, title and folders for the game. Without `storage_dir` each game gets a folder of its own, as
// all of them give their save files the same names. Throws GameDataError when the header is malformed.
PlatformOptions platform_options_for(const std::filesystem::path& game_dir,
                                     const std::optional<std::filesystem::path>& storage_dir);

}  // namespace avg
