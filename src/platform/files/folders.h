#pragma once

#include <filesystem>
#include <string_view>

namespace avg {

// The files that come with the program, found relative to it: in the build folder and once installed.
std::filesystem::path resource_folder();

// The folder, under the user's data directory, for the private storage that `key` stands for. Any text makes
// a safe name, and different keys make different ones. Throws std::runtime_error when the user has no home.
std::filesystem::path user_data_folder(std::string_view key);

}  // namespace avg
