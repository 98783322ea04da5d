#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/support/z_array_list.h"
#include "platform/support/bytes.h"
#include "platform/support/color.h"

namespace avg {

// Reads little-endian fields from bytes that outlive it. A number that the data cuts short, a negative length
// and a bad colour throw GameDataError; a run of bytes that is cut short is read as far as it goes.
class SimpleReader {
public:
    explicit SimpleReader(ByteView rio) : _rio(rio) {}

    int read_s32();
    std::uint32_t read_u32();
    bool read_bool();
    // Valid UTF-8. The format does not tell an absent text from an empty one.
    std::string read_string();
    // A marker of fixed length; bytes that are missing read as U+0000.
    std::string read(int length);
    // A view into the data, so a false length allocates nothing.
    ByteView read_bytes(int length);
    Color read_color();

    // The number of records that follow, each of at least `min_record_bytes`. Throws when the rest of the
    // data cannot hold them; a negative number counts as none.
    int read_count(std::size_t min_record_bytes);
    // Passes the number, never used, with which most records begin.
    void skip_tag() { read_s32(); }

    // A count and that many records, each read by its own `parse(sr, context...)`.
    template <typename Record, typename... Context>
    ZArrayList<Record> read_list(const Context&... context) {
        ZArrayList<Record> list;
        for (int left = read_count(Record::kMinBytes); left > 0; --left) {
            list.emplace_back().parse(*this, context...);
        }
        return list;
    }

    std::size_t pos() const { return _pos; }
    // An offset past the end stands for the end.
    void set_pos(std::size_t pos);
    std::size_t remaining() const { return _rio.size() - _pos; }

private:
    ByteView _rio;
    std::size_t _pos = 0;
};

}  // namespace avg
