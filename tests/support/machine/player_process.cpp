/*
 * Starts the player program with its standard output and error sent to files in a temporary
 * folder, and follows it by polling. The waiting methods all go through `wait_until`, which reads
 * the process state through `is_running`. That method collects the exit status once and keeps it,
 * and the rest rely on the stored value.
 */
#include "support/machine/player_process.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fstream>
#include <stdexcept>
#include <system_error>
#include <thread>

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/machine/disk_files.h"

namespace avg {
namespace {

using namespace std::chrono_literals;

// Only a process that hangs takes this long, however busy the machine is.
constexpr auto kPatience = 120s;

std::vector<std::string> environment_for(const PlayerProcess::Launch& launch,
                                         const std::filesystem::path& data_home) {
    // The first value that a name is given holds.
    auto variables = launch.environment;
    // `insert` leaves a name that is already there alone, so the launch wins over these defaults,
    // and both win over what is inherited below. A name without a value still holds its place
    // here, which keeps the inherited one out; it is dropped only when the entries are written.
    variables.insert({{"SDL_VIDEODRIVER", "dummy"},
                      {"SDL_AUDIODRIVER", "dummy"},
                      {"DISPLAY", std::nullopt},
                      {"WAYLAND_DISPLAY", std::nullopt},
                      // Its library leaks when it looks for a bus and finds none.
                      {"DBUS_SESSION_BUS_ADDRESS", "disabled:"},
                      {"XDG_DATA_HOME", data_home.string()}});
    for (char* const* inherited = environ; *inherited != nullptr; ++inherited) {
        const std::string_view entry = *inherited;
        const std::size_t equals = entry.find('=');
        variables.emplace(entry.substr(0, equals), entry.substr(equals + 1));
    }

    std::vector<std::string> entries;
    for (const auto& [name, value] : variables) {
        if (value) entries.push_back(name + "=" + *value);
    }
    return entries;
}

std::vector<char*> null_terminated(std::vector<std::string>& texts) {
    // The one extra pointer stays null and ends the list, as the spawn call expects. The others
    // point into the given strings, which have to live until that call is over.
    std::vector<char*> pointers(texts.size() + 1);
    std::ranges::transform(texts, pointers.begin(), [](std::string& text) { return text.data(); });
    return pointers;
}

}  // namespace

PlayerProcess::PlayerProcess(const Launch& launch) {
    std::vector<std::string> arguments = launch.arguments;
    arguments.insert(arguments.begin(), launch.program.string());
    std::vector<std::string> environment = environment_for(launch, _folder.path() / "data");
    const std::filesystem::path output = _folder.path() / "output";
    const std::filesystem::path log = _folder.path() / "log";

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The actions run in the order they are added, so both files are opened before the child
    // changes its folder.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT, 0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(), O_WRONLY | O_CREAT, 0600);
    posix_spawn_file_actions_addchdir_np(&actions, launch.working_dir.c_str());
    const int error = posix_spawnp(&_id, launch.program.c_str(), &actions, nullptr,
                                   null_terminated(arguments).data(), null_terminated(environment).data());
    posix_spawn_file_actions_destroy(&actions);
    // The spawn call returns its error number instead of setting errno.
    if (error != 0) throw std::system_error(error, std::generic_category(), launch.program.string());
}

PlayerProcess::~PlayerProcess() {
    // A process that has ended was already collected by this check, and its id may belong to
    // another by now, so it must not be signalled. Otherwise the wait after the kill makes sure
    // that the child is gone before its folder is removed.
    if (!is_running()) return;
    kill(_id, SIGKILL);
    waitpid(_id, nullptr, 0);
}

bool PlayerProcess::is_running() {
    int status = 0;
    // Without blocking, `waitpid` answers 0 while the child runs and its id once it has ended. The
    // stored status prevents a second wait for the same child. An exit with 3 gives 3; a death by
    // SIGKILL gives -9.
    if (!_status && waitpid(_id, &status, WNOHANG) == _id) {
        _status = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    }
    return !_status;
}

void PlayerProcess::wait_until(const std::function<bool()>& done, std::string_view what) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (true) {
        // Asked first, so that what the process did last is still seen.
        const bool may_come = is_running() && std::chrono::steady_clock::now() < deadline;
        if (done()) return;
        if (!may_come) {
            throw std::runtime_error(
                fmt::format("waited in vain for {}; the log:\n{}", what, fmt::join(log(), "\n")));
        }
        std::this_thread::sleep_for(2ms);
    }
}

void PlayerProcess::wait_for_log(std::string_view line) {
    // The whole line has to match, not a part of it, and the file is read anew on each round.
    wait_until([&] { return std::ranges::count(log(), line) > 0; }, line);
}

int PlayerProcess::wait() {
    // The condition only looks at the status; it is the `is_running` call inside `wait_until` that
    // fills it in.
    wait_until([this] { return _status.has_value(); }, "the end of the process");
    return *_status;
}

int PlayerProcess::stop(int signal) {
    if (is_running()) kill(_id, signal);
    return wait();
}

std::vector<std::string> PlayerProcess::log() const {
    std::vector<std::string> lines;
    std::ifstream file(_folder.path() / "log");
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
}

std::string PlayerProcess::output() const {
    return text_of(_folder.path() / "output");
}

}  // namespace avg
