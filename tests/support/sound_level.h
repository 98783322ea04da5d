#pragma once

#include <gmock/gmock.h>

namespace avg {

// Matches a mixed sample.
inline auto Level(float level) {
    return testing::FloatNear(level, 0.001F);
}

}  // namespace avg
