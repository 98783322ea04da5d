/*
 * Turns the JSON resource list into two tables, from logical name to stored name and to display
 * size, and answers lookups from them. Each parseJson starts both tables afresh. GetMd5 brings its
 * argument to regular form first, while GetPicSize looks it up as given.
 */
#include "core/resources/resource_map.h"

#include "core/config/ex.h"
#include "core/support/utils.h"
#include "platform/canvas/picture.h"
#include "platform/support/json.h"

namespace avg {
namespace {

// The places within one entry of the map's "data".
enum Element : std::size_t { kFileName = 0, kStoredName = 2, kSizeInformation = 3 };

std::optional<std::string_view> element_text(const Json& entry, Element place) {
    return place < entry.elements().size() ? entry.elements()[place].text() : std::nullopt;
}

// "<anything>,<width>x<height>".
std::optional<PixelSize> parse_size(std::string_view information) {
    const auto parts = Utils::Split(information, ',');
    if (parts.size() < 2) return std::nullopt;
    // With "a,640 x 480" this makes "640x480", which splits into the sides 640 and 480.
    const std::string picsize = Utils::ReplaceAll(parts[1], " ", "");
    const auto sides = Utils::Split(picsize, 'x');
    if (sides.size() != 2) return std::nullopt;
    const PixelSize size{Utils::ParseInt(sides[0]).value_or(0), Utils::ParseInt(sides[1]).value_or(0)};
    return Picture::is_valid_size(size) ? std::optional(size) : std::nullopt;
}

}  // namespace

bool ResourceMap::parseJson(std::string_view json) {
    _res.clear();
    _pic_compress.clear();
    const auto root = Json::parse(json);
    if (!root || root->kind() != Json::Kind::Object) return false;
    // A status that does not parse to a number above 0 leaves both tables empty, yet counts as
    // success.
    if (Utils::ParseInt((*root)["status"].text().value_or("")).value_or(0) <= 0) return true;

    for (const Json& entry : (*root)["data"].elements()) {
        const auto filename = element_text(entry, kFileName);
        const auto stored = element_text(entry, kStoredName);
        // Entries read before the bad one stay in the tables.
        if (!filename || !stored) return false;

        // "ab12.png" is stored as "ab12"; without a dot rfind gives npos and substr keeps the
        // whole name.
        _res.SetItem(std::string(*filename), std::string(stored->substr(0, stored->rfind('.'))));
        if constexpr (Ex::quality == Ex::kResizingQuality) {
            const auto size = parse_size(element_text(entry, kSizeInformation).value_or(""));
            if (size) _pic_compress.SetItem(std::string(*filename), *size);
        }
    }
    return true;
}

std::optional<std::string_view> ResourceMap::GetMd5(std::string_view filename) const {
    const std::string* const md5 = _res.Item(Utils::RegularFilename(filename));
    // The view points into the table's own string, so it must not be held across a parseJson.
    return md5 ? std::optional<std::string_view>(*md5) : std::nullopt;
}

std::optional<PixelSize> ResourceMap::GetPicSize(std::string_view filename) const {
    const PixelSize* const size = _pic_compress.Item(filename);
    return size ? std::optional(*size) : std::nullopt;
}

}  // namespace avg
