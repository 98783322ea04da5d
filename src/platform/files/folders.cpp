/*
 * Works out where the program's resources lie and where the private storage of a key goes. The
 * answers follow from the environment, the program's own location and the key; no folder is made
 * here and no state is kept.
 */
#include "platform/files/folders.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

namespace avg {
namespace {

namespace fs = std::filesystem;

fs::path path_from_environment(const char* variable) {
    const char* const value = std::getenv(variable);
    return value ? value : "";
}

fs::path data_home() {
    // A relative XDG_DATA_HOME is passed over as if it were unset, and HOME is tried next.
    if (fs::path xdg = path_from_environment("XDG_DATA_HOME"); xdg.is_absolute()) return xdg;
    if (const fs::path home = path_from_environment("HOME"); !home.empty()) return home / ".local/share";
    throw std::runtime_error(
        "there is no folder for the saves: set HOME, or XDG_DATA_HOME to an absolute path, or pass --data "
        "DIR");
}

// FNV-1a. Saves are found by it, so it must never change.
std::uint64_t stable_hash(std::string_view text) {
    std::uint64_t hash = 0xcbf29ce484222325;
    // Without the cast, bytes above 127 would be sign-extended where char is signed, and give
    // another hash there. The product wraps at 64 bits.
    for (const char byte : text) hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001b3;
    return hash;
}

// The end of the key, for the user to recognise, and a hash of all of it.
std::string folder_name(std::string_view key) {
    constexpr std::size_t kReadableLength = 48;
    const auto is_unsafe = [](char c) {
        return !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-');
    };
    // The cut may fall inside a UTF-8 character, which does no harm, as its bytes all become '_'.
    std::string readable(key.substr(key.size() - std::min(key.size(), kReadableLength)));
    std::ranges::replace_if(readable, is_unsafe, '_');
    // "a/b" and "a.b" both read "a_b"; the hash, padded to 16 digits, tells them apart.
    return fmt::format("{}_{:016x}", readable, stable_hash(key));
}

}  // namespace

fs::path resource_folder() {
    std::error_code ignored;
    const fs::path program_folder = fs::read_symlink("/proc/self/exe", ignored).parent_path();
    if (fs::path built = program_folder / "resources"; fs::exists(built / "font.ttc", ignored)) return built;
    return (program_folder / AVG_INSTALLED_RESOURCES).lexically_normal();
}

fs::path user_data_folder(std::string_view key) {
    return data_home() / "avg-player" / folder_name(key);
}

}  // namespace avg
