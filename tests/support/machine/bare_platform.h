#pragma once

#include "platform/platform.h"
#include "support/machine/manual_clock.h"
#include "support/machine/temp_dir.h"

namespace avg {

// A platform with nothing on it, over a folder and a clock of its own.
struct BarePlatform {
    explicit BarePlatform(PixelSize design_size, bool headless = true)
        : platform({.asset_dir = folder.path(),
                    .resource_dir = AVG_RESOURCE_DIR,
                    .storage_dir = folder.path() / "storage",
                    .design_size = design_size,
                    .headless = headless},
                   clock) {}

    TempDir folder;
    ManualClock clock;
    Platform platform;
};

}  // namespace avg
