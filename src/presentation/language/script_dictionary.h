#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "presentation/language/trie_filter.h"

namespace avg {

// Replaces the longest known piece of text at each place by its counterpart.
class ScriptDictionary {
public:
    // What a blank in an entry means: the start of a further variant, which is not used, or a blank.
    enum class Blanks { PartVariants, AreText };

    // Lines of a key, a tab and a value, each ended by a line feed. The first entry for a key holds.
    void add_entries(std::string_view lines, Blanks blanks);

    std::string convert(std::string_view text) const;

private:
    TrieFilter _trie_filter;
    std::vector<std::string> _stc_dict;  // the values, by the number of their key
};

}  // namespace avg
