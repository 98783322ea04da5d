#pragma once

namespace avg::sample {

enum Variable {
    kLight,  // how bright Pip is; "\v[1]" in a text
    kGift,   // the button of what she was given
    kWarmth,
    kMostWarmth,
    kSpoonsLeft,
    kHasGinger,
    kHasHoney,
    kHasBlossom,
};

enum StringVariable { kRemark, kPipPicture };

// These outlast a playthrough.
enum GlobalVariable { kSawHomeStar, kSawDawn };

}  // namespace avg::sample
