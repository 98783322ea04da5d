#pragma once

#include <cstddef>
#include <string>

#include "gamedata/simple_reader.h"

namespace avg {

// A picture or a sound, named relative to the folder of its kind. An empty name means none.
struct FileName {
    int from = 0;
    std::string name;

    void parse(SimpleReader& sr);
};

struct ItemMusic {
    FileName filename;
    int volume = 100;

    void parse(SimpleReader& sr);
};

// An entry of the picture gallery.
struct ItemCG {
    static constexpr std::size_t kMinBytes = 24;

    std::string name;
    FileName cg_path;
    std::string desc;

    void parse(SimpleReader& sr);
};

// An entry of the music gallery.
struct ItemBGM {
    static constexpr std::size_t kMinBytes = 36;

    std::string name;
    FileName bgm_path;
    FileName pic_path;
    std::string desc;

    void parse(SimpleReader& sr);
};

}  // namespace avg
