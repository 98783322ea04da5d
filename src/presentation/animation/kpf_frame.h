#pragma once

#include <memory>
#include <vector>

#include "platform/canvas/picture.h"

namespace avg {

// One step of an animation: it shows part picture `index` + 1 for `time` + 2 frame steps.
struct KpfFrameItem {
    int time = 0;
    int index = 0;
};

// Shared, as an action plays on when its picture has left the cache.
using KpfSteps = std::shared_ptr<const std::vector<KpfFrameItem>>;

// Entry i of an animated picture holds frame group i and picture i, and may lack either. Picture 0 is the
// background.
struct KpfFrame {
    PicturePtr bitmapData;
    KpfSteps Framelist;
};

}  // namespace avg
