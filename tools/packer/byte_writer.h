#pragma once

#include <cstdint>
#include <string_view>

#include "platform/support/bytes.h"

namespace avg::packer {

// Appends little-endian fields. Chainable.
class ByteWriter {
public:
    ByteWriter& raw(ByteView bytes) {
        for (const std::uint8_t byte : bytes) _bytes.push_back(byte);
        return *this;
    }
    ByteWriter& raw(std::string_view text) { return raw(as_bytes(text)); }

    // The low 16 or 32 bits of each number, whatever its type.
    ByteWriter& s16(auto... numbers) {
        (put(static_cast<std::uint32_t>(numbers), 2), ...);
        return *this;
    }
    ByteWriter& s32(auto... numbers) {
        (put(static_cast<std::uint32_t>(numbers), 4), ...);
        return *this;
    }

    // A byte count, then the bytes.
    ByteWriter& block(ByteView bytes) { return s32(bytes.size()).raw(bytes); }
    ByteWriter& text(std::string_view utf8) { return block(as_bytes(utf8)); }

    const Bytes& bytes() const { return _bytes; }

private:
    void put(std::uint32_t number, int length) {
        for (int i = 0; i < length; ++i) _bytes.push_back(static_cast<std::uint8_t>(number >> (8 * i)));
    }

    Bytes _bytes;
};

}  // namespace avg::packer
