/*
 * Turns the command line into a running game and its outcome into the exit status. Control passes
 * from main() through run(), which parses the arguments, to play(), which checks the game folder
 * and runs the scene. An exception caught on the way is logged through fail() and ends in a
 * status.
 */
#include <exception>
#include <filesystem>
#include <string>
#include <variant>

#include "core/app/game_folder.h"
#include "core/app/main_camera_controller.h"
#include "core/config/res_path.h"
#include "gamedata/game_data_error.h"
#include "platform/files/folders.h"
#include "platform/platform.h"
#include "platform/process/command_line.h"
#include "platform/process/debug_log.h"
#include "platform/runtime/system_clock.h"

namespace avg {
namespace {

ExitStatus fail(ExitStatus status, const std::string& reason) {
    write_log("avg-player: " + reason);
    return status;
}

ExitStatus play(const CommandLine& arguments) {
    const std::filesystem::path game_dir = arguments.game_dir.value_or(resource_folder() / "sample");
    if (const auto missing = missing_game_file(game_dir)) {
        return fail(ExitStatus::BadUsage, game_dir.string() + " is no game folder: it lacks " + *missing);
    }
    try {
        // Destroyed in reverse order: the scene goes before the platform it was given, and the
        // platform before its clock.
        SystemClock clock;
        Platform platform(platform_options_for(game_dir, arguments.data_dir), clock);
        MainCameraController scene(platform);
        platform.run(scene);
        return ExitStatus::Ok;
    } catch (const GameDataError& error) {
        // Caught here, where the folder is known, so that the message can name the data file;
        // other exceptions go on to run().
        return fail(ExitStatus::CannotPlay, (game_dir / ResPath::gamebin()).string() + ": " + error.what());
    }
}

ExitStatus run(int argc, const char* const* argv) {
    try {
        const auto parsed = CommandLine::parse(argc, argv);
        const auto* const arguments = std::get_if<CommandLine>(&parsed);
        return arguments ? play(*arguments) : std::get<ExitStatus>(parsed);
    } catch (const std::exception& error) {
        return fail(ExitStatus::CannotPlay, error.what());
    }
}

}  // namespace
}  // namespace avg

int main(int argc, char** argv) {
    return static_cast<int>(avg::run(argc, argv));
}
