#include "presentation/language/z_language.h"

#include <optional>

#include "core/support/z_debug.h"
#include "platform/platform.h"
#include "presentation/language/script_dictionary.h"

namespace avg {
namespace {

// Read on the first conversion, which most runs never ask for.
std::optional<ScriptDictionary> dictionary;

std::optional<Bytes> read_dictionary(std::string_view name) {
    auto lines = Platform::Instance().resources().load(name);
    if (!lines) ZDebug::Log("The dictionary {} cannot be read.", name);
    return lines;
}

}  // namespace

std::string ZLanguage::Convert(std::string_view str) {
    if (!isSTC || str.empty()) return std::string(str);
    if (!dictionary) Init();
    return dictionary->convert(str);
}

void ZLanguage::Reset() {
    isSTC = false;
    dictionary.reset();
}

void ZLanguage::Init() {
    dictionary.emplace();
    // Either one alone would give wrong characters, so then the text stays as it is.
    const auto characters = read_dictionary("STCharacters");
    const auto phrases = characters ? read_dictionary("STPhrases") : std::nullopt;
    if (!phrases) return;
    dictionary->add_entries(as_text(*characters), ScriptDictionary::Blanks::PartVariants);
    dictionary->add_entries(as_text(*phrases), ScriptDictionary::Blanks::AreText);
}

}  // namespace avg
