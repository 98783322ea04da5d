/*
 * Turns a byte view into numbers, texts, colours and counts, moving one shared position forward
 * with each read. The rest is built on read_u32 and read_bytes, which check the bounds. The
 * position never passes the end of the data, so remaining() cannot wrap below zero.
 */
#include "gamedata/simple_reader.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/support/utils.h"
#include "gamedata/game_data_error.h"
#include "platform/support/unicode.h"

namespace avg {

int SimpleReader::read_s32() {
    return static_cast<int>(read_u32());
}

std::uint32_t SimpleReader::read_u32() {
    // Checked before the first byte is taken, so a failed read leaves the position where it was.
    if (remaining() < 4) throw GameDataError(_pos, "the data ends early");
    std::uint32_t value = 0;
    // The lowest byte comes first: 01 02 00 00 gives 1 + 2 * 256 = 513.
    for (int shift = 0; shift < 32; shift += 8) value |= std::uint32_t{_rio[_pos++]} << shift;
    return value;
}

bool SimpleReader::read_bool() {
    return read_s32() != 0;
}

std::string SimpleReader::read_string() {
    return to_valid_utf8(as_text(read_bytes(read_s32())));
}

std::string SimpleReader::read(int length) {
    std::string marker{as_text(read_bytes(length))};
    // Pads a marker that was cut short with zero bytes, so the length holds before the UTF-8
    // conversion.
    marker.resize(static_cast<std::size_t>(length));
    return to_valid_utf8(marker);
}

ByteView SimpleReader::read_bytes(int length) {
    if (length < 0) throw GameDataError(_pos, fmt::format("a length of {}", length));
    const ByteView bytes = _rio.subspan(_pos, std::min(static_cast<std::size_t>(length), remaining()));
    _pos += bytes.size();
    return bytes;
}

Color SimpleReader::read_color() {
    const std::size_t start = _pos;
    const std::string text = read_string();
    if (text.empty()) return kBlack;
    const auto color = Utils::ParseColor(text);
    if (!color) throw GameDataError(start, "a colour channel is not a number from 0 to 255");
    return *color;
}

int SimpleReader::read_count(std::size_t min_record_bytes) {
    const std::size_t start = _pos;
    const int count = std::max(read_s32(), 0);
    // Dividing avoids a product that could overflow. With 100 bytes left and records of at least
    // 16, a count of 6 passes and 7 throws.
    if (static_cast<std::size_t>(count) > remaining() / min_record_bytes) {
        throw GameDataError(start, fmt::format("a count of {} is more than the data holds", count));
    }
    return count;
}

void SimpleReader::set_pos(std::size_t pos) {
    _pos = std::min(pos, _rio.size());
}

}  // namespace avg
