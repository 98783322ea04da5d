#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace avg {

// Finds the keys of a dictionary in a text. It walks bytes: in UTF-8 a key can only match from the start of a
// character to the end of one.
class TrieFilter {
public:
    struct Match {
        std::size_t start;
        std::size_t length;
        std::size_t key;  // counts the keys in the order they were added
    };

    // False, and nothing is added, when the key is empty or already there.
    bool AddKey(std::string_view key);

    // From left to right, the longest key at each place; matches do not overlap.
    std::vector<Match> Search(std::string_view text) const;

private:
    static constexpr std::uint32_t kNone = UINT32_MAX;

    struct Node {
        std::uint32_t first_child = kNone;
        std::uint32_t next_sibling = kNone;
        std::uint32_t key = kNone;  // the key that ends here
        char byte = 0;
    };

    std::uint32_t child(std::uint32_t node, char byte) const;

    std::vector<Node> _nodes{Node{}};
    std::uint32_t _key_count = 0;
};

}  // namespace avg
