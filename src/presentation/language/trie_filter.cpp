/*
 * Stores the keys as a byte trie in one vector, where nodes name each other by index and the
 * children of a node form a linked list. AddKey grows it from the root at index 0, and Search
 * walks it again from each place in the text.
 */
#include "presentation/language/trie_filter.h"

namespace avg {

bool TrieFilter::AddKey(std::string_view key) {
    std::uint32_t node = 0;
    for (const char byte : key) {
        std::uint32_t next = child(node, byte);
        if (next == kNone) {
            next = static_cast<std::uint32_t>(_nodes.size());
            _nodes.push_back({.next_sibling = _nodes[node].first_child, .byte = byte});
            // The push may have moved the nodes, so the parent is looked up by index again.
            _nodes[node].first_child = next;
        }
        node = next;
    }
    if (key.empty() || _nodes[node].key != kNone) return false;
    _nodes[node].key = _key_count++;
    return true;
}

std::vector<TrieFilter::Match> TrieFilter::Search(std::string_view text) const {
    std::vector<Match> matches;
    for (std::size_t start = 0; start < text.size();) {
        Match longest{start, 0, 0};
        std::uint32_t node = 0;
        for (std::size_t end = start; end < text.size(); ++end) {
            node = child(node, text[end]);
            if (node == kNone) break;
            // A longer key overwrites a shorter one: with keys ab and abcd, the text abce yields
            // ab, and the search goes on at c.
            if (_nodes[node].key != kNone) longest = {start, end + 1 - start, _nodes[node].key};
        }
        if (longest.length > 0) matches.push_back(longest);
        start += longest.length > 0 ? longest.length : 1;
    }
    return matches;
}

std::uint32_t TrieFilter::child(std::uint32_t node, char byte) const {
    std::uint32_t found = _nodes[node].first_child;
    while (found != kNone && _nodes[found].byte != byte) found = _nodes[found].next_sibling;
    return found;
}

}  // namespace avg
