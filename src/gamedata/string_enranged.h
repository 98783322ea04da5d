#pragma once

#include "core/support/z_debug.h"

namespace avg {

struct StringEnranged {
    // Notes an option's text, which may be absent, in the debug log and hands it back unchanged.
    template <typename Text>
    static Text getVarible(Text str) {
        ZDebug::Log("注意====StringEnranged====");
        return str;
    }
};

}  // namespace avg
