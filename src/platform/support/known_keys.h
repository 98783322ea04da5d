#pragma once

#include <array>
#include <bitset>
#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/support/json_members.h"

namespace avg {

// The keys that an object of a format knows, each by its name and its case, and each of which it holds once.
template <typename Key, std::size_t N>
class KnownKeys {
public:
    using Names = std::array<std::pair<std::string_view, Key>, N>;

    explicit constexpr KnownKeys(Names names) : _names(names) {}

    // Nothing for a key that the object does not know. A known key named again throws RefusedJson.
    std::optional<Key> find(std::string_view key) {
        for (std::size_t place = 0; place < N; ++place) {
            if (_names[place].first != key) continue;
            if (_seen[place]) throw RefusedJson();
            _seen.set(place);
            return _names[place].second;
        }
        return std::nullopt;
    }

    // The next key of the object that it knows, each of the others passed over with its value; nothing at the
    // object's end.
    std::optional<Key> next(JsonMembers& json, std::size_t max_key_bytes) {
        while (json.next_key()) {
            if (const auto key = find(json.key(max_key_bytes))) return key;
            json.skip();
        }
        return std::nullopt;
    }

private:
    Names _names;
    std::bitset<N> _seen;
};

}  // namespace avg
