#pragma once

#include <filesystem>
#include <optional>
#include <variant>

namespace avg {

enum class ExitStatus { Ok = 0, CannotPlay = 1, BadUsage = 2 };

struct CommandLine {
    std::optional<std::filesystem::path> game_dir;
    std::optional<std::filesystem::path> data_dir;

    // Answers the status to exit with instead when it has printed the help, the version or what is wrong.
    static std::variant<CommandLine, ExitStatus> parse(int argc, const char* const* argv);
};

}  // namespace avg
