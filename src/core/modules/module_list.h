#pragma once

#include <string_view>

namespace avg {

struct ModuleList {
    // No module at all: the request to quit.
    static constexpr std::string_view EModuleInvalid{};
    static constexpr std::string_view EModuleInit = "ModuleInit";
    static constexpr std::string_view EModuleTitle = "ModuleTitle";
    static constexpr std::string_view EModuleGame = "ModuleGame";
    static constexpr std::string_view EModuleWaitStart = "ModuleWaitStart";

    // Where a game starts, and where it returns when it is over.
    static constexpr std::string_view title_or_start(bool skip_title) {
        return skip_title ? EModuleWaitStart : EModuleTitle;
    }
};

}  // namespace avg
