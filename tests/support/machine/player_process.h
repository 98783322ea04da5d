#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

#include "support/machine/temp_dir.h"

namespace avg {

// The real program, as a child process. Unless told otherwise it runs on the dummy drivers, sees no display
// and has a data directory of its own. Whatever waits for something throws when that does not come.
class PlayerProcess {
public:
    struct Launch {
        std::vector<std::string> arguments = {};
        // Changes to the environment; a variable without a value is removed.
        std::map<std::string, std::optional<std::string>> environment = {};
        std::filesystem::path working_dir = "/";
        // One without a folder is looked for in PATH.
        std::filesystem::path program = AVG_PLAYER_PROGRAM;
    };

    explicit PlayerProcess(const Launch& launch);
    // Kills the process if it still runs.
    ~PlayerProcess();
    PlayerProcess(const PlayerProcess&) = delete;
    PlayerProcess& operator=(const PlayerProcess&) = delete;

    bool is_running();
    // Throws as well when the process ends first.
    void wait_until(const std::function<bool()>& done, std::string_view what);
    void wait_for_log(std::string_view line);
    // Both answer the exit status, or minus the signal that killed the process.
    int wait();
    int stop(int signal);

    // The lines of standard error so far.
    std::vector<std::string> log() const;
    std::string output() const;

private:
    TempDir _folder;
    pid_t _id = 0;
    std::optional<int> _status;
};

}  // namespace avg
