#pragma once

#include <string>
#include <vector>

#include "platform/support/bytes.h"

namespace avg::sample {

struct SoundFile {
    std::string path;  // under "Audio/"
    Bytes wav;
};

// Synthesizes the game's music, ambient sound, effects and voices.
std::vector<SoundFile> make_sounds();

}  // namespace avg::sample
