#pragma once

#include <cstdint>
#include <string>

#include "gamedata/simple_reader.h"

namespace avg {

// The start of the story file. Only the version and the design size are interpreted.
struct Header {
    std::string magic_number;
    int version = 0;
    int design_width = 0;
    int design_height = 0;
    int max_texture_width = 0;
    int max_texture_height = 0;
    std::string project_guid;
    std::string project_title;
    int release_version = 0;
    std::uint32_t crc32 = 0;
    std::int64_t total_bytes = 0;

    // Throws GameDataError, also for a design size outside 1 to 16384.
    void parse(SimpleReader& sr);

    // What each version of the format added.
    bool has_font_style() const { return version > 100; }
    bool has_short_buttons() const { return version > 101; }
    bool has_custom_screens() const { return version > 102; }
    bool has_float_buttons() const { return version > 103; }
};

}  // namespace avg
