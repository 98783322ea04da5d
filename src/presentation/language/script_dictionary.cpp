#include "presentation/language/script_dictionary.h"

namespace avg {

void ScriptDictionary::add_entries(std::string_view lines, Blanks blanks) {
    std::string key;
    std::string value;
    bool in_value = false;
    bool has_variants = false;
    for (const char c : lines) {
        if (c == '\t') {
            in_value = true;
        } else if (c == ' ' && blanks == Blanks::PartVariants) {
            value += ',';
            has_variants = true;
        } else if (c != '\n') {
            (in_value ? value : key) += c;
        } else {
            if (has_variants) value.resize(value.find(','));
            // An entry that keeps its key as it is still counts: it holds a phrase together against the
            // entries of its characters.
            if (_trie_filter.AddKey(key)) _stc_dict.push_back(value);
            key.clear();
            value.clear();
            in_value = has_variants = false;
        }
    }
}

std::string ScriptDictionary::convert(std::string_view text) const {
    std::string converted;
    std::size_t done = 0;
    for (const auto& match : _trie_filter.Search(text)) {
        converted.append(text.substr(done, match.start - done)).append(_stc_dict[match.key]);
        done = match.start + match.length;
    }
    return converted.append(text.substr(done));
}

}  // namespace avg
