/*
 * Converts strings through a dictionary that is built from two resources on the first non-empty
 * conversion with isSTC set; otherwise strings come back as they were. Reset drops the dictionary
 * and clears the switch.
 */
#include "presentation/text/z_language.h"

#include <optional>

#include "core/support/z_debug.h"
#include "platform/platform.h"
#include "presentation/text/script_dictionary.h"

namespace avg {
namespace {

// Read on the first conversion, which most runs never ask for.
std::optional<ScriptDictionary> dictionary;

void add_resource(std::string_view name, ScriptDictionary::Blanks blanks) {
    if (const auto lines = Platform::Instance().resources().load(name)) {
        dictionary->add_entries(as_text(*lines), blanks);
    } else {
        ZDebug::Log("The dictionary {} cannot be read.", name);
    }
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
    // add_resource dereferences the dictionary unchecked, so it is made first. It then counts as
    // present even if a list fails to load, and later conversions do not retry.
    dictionary.emplace();
    add_resource("STCharacters", ScriptDictionary::Blanks::PartVariants);
    add_resource("STPhrases", ScriptDictionary::Blanks::AreText);
}

}  // namespace avg
