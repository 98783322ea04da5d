/*
 * Reads the header that opens the story file, field by field in file order, and leaves the reader
 * on the first byte after it. The version read here decides through the has_ functions which
 * fields later parsers expect.
 */
#include "gamedata/header.h"

#include <fmt/core.h>

#include "gamedata/game_data_error.h"

namespace avg {
namespace {

constexpr int kMagicBytes = 6;
constexpr int kMaxDesignSide = 16384;

int read_design_side(SimpleReader& sr) {
    // Taken before the read, so that the error names the byte where the number begins.
    const std::size_t start = sr.pos();
    const int side = sr.read_s32();
    if (side < 1 || side > kMaxDesignSide) {
        throw GameDataError(start,
                            fmt::format("a design size of {} is outside 1 to {}", side, kMaxDesignSide));
    }
    return side;
}

}  // namespace

void Header::parse(SimpleReader& sr) {
    magic_number = sr.read(kMagicBytes);
    version = sr.read_s32();
    design_width = read_design_side(sr);
    design_height = read_design_side(sr);
    max_texture_width = sr.read_s32();
    max_texture_height = sr.read_s32();
    project_guid = sr.read_string();
    project_title = sr.read_string();
    release_version = sr.read_s32();
    crc32 = sr.read_u32();
    const int following_bytes = sr.read_s32();
    // The count is relative to the position just after it: 1000 following bytes read at position
    // 80 give a total of 1080. The cast widens the sum to 64 bits.
    total_bytes = static_cast<std::int64_t>(sr.pos()) + following_bytes;
}

}  // namespace avg
