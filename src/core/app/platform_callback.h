#pragma once

#include <string_view>

namespace avg {

// Receives the texts that the host platform addresses to the app by method name.
struct PlatformCallback {
    // An unknown method is ignored.
    static void deliver(std::string_view method, std::string_view msg);
};

}  // namespace avg
