/*
 * Turns the arguments into two optional folders, or into an exit status once the help, the version
 * or an error has been printed.
 */
#include "platform/process/command_line.h"

#include <algorithm>
#include <string>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "platform/process/debug_log.h"

namespace avg {

std::variant<CommandLine, ExitStatus> CommandLine::parse(int argc, const char* const* argv) {
    CommandLine line;
    CLI::App app{"Plays a packaged visual-novel game.", "avg-player"};
    const auto add_folder = [&app](const char* name, std::optional<std::filesystem::path>& folder,
                                   const char* description) {
        // Runs inside app.parse(), after add_folder() has returned, hence the name by value; the
        // folder is a member of line, which outlives the parse.
        const auto store = [name, &folder](const std::string& text) {
            // Without this, an empty argument to --data would count as given and hold an empty
            // path; the throw ends in BadUsage below.
            if (text.empty()) throw CLI::ValidationError(name, "the folder's name is empty");
            folder = text;
        };
        app.add_option_function<std::string>(name, store, description)->type_name("DIR");
    };
    add_folder("GAME_DIR", line.game_dir,
               "The folder that holds the game's RZKU folder (default: the sample)");
    add_folder("--data", line.data_dir, "Where to keep saves and preferences (default: a folder per game)");
    app.set_version_flag("--version", "avg-player " AVG_VERSION, "Print the version and exit");

    // Success has to be caught first, as CLI11 derives it from ParseError: --help would otherwise
    // end in BadUsage.
    try {
        app.parse(argc, argv);
        return line;
    } catch (const CLI::Success& help_or_version) {
        app.exit(help_or_version);
        return ExitStatus::Ok;
    } catch (const CLI::ParseError& error) {
        std::string message = error.what();
        std::ranges::replace(message, '\n', ' ');
        write_log(fmt::format("avg-player: {} (see --help)", message));
        return ExitStatus::BadUsage;
    }
}

}  // namespace avg
