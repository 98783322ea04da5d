#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/support/json_members.h"

namespace avg {

// An object of numbered entries, {"length":"2", "0":..., "1":...}. "length" and each entry are there once,
// and more entries than the list may hold, or a longer "length", throw RefusedJson. Keys of other names are
// passed over. A list without "length" is empty.
class JsonList {
public:
    explicit JsonList(std::size_t max_entries) : _max_entries(max_entries) {}

    // After the object has opened: reads it to its end. `entry` is handed the number of each entry, and reads
    // or passes over its value.
    void read(JsonMembers& json, const std::function<void(std::size_t number)>& entry);

    // Nothing when "length" is no number.
    std::optional<std::size_t> length() const { return _length; }
    // Of entries of any number.
    std::size_t entries() const { return _numbers.size(); }
    // "length" is a number, and each entry below it is there. Those beyond it are there to be passed over.
    bool is_whole() const;
    // Hands over, by ascending number, the place in the order read of each entry below "length".
    void for_each_counted(const std::function<void(std::size_t place)>& entry) const;

private:
    std::size_t _max_entries;
    std::optional<std::size_t> _length = 0;
    std::vector<std::uint32_t> _numbers;  // in the order read
    std::vector<std::uint32_t> _order;    // their places by ascending number; none when they were read so
};

}  // namespace avg
