/*
 * Answers what must be known of a game folder before the platform starts: whether its two main
 * files are there, and which window, title, storage folder and preference keys it needs. The
 * options come from the header at the start of the story file, so that file is loaded here for the
 * header alone.
 */
#include "core/app/game_folder.h"

#include <random>
#include <utility>

#include "core/config/ex.h"
#include "core/config/res_path.h"
#include "gamedata/game_data_error.h"
#include "gamedata/header.h"
#include "gamedata/simple_reader.h"
#include "interpreter/save/item_lists.h"
#include "interpreter/state/global_variables.h"
#include "platform/files/folders.h"

namespace avg {

// The story file is looked for first, so its path is the one returned when both are missing.
std::optional<std::string> missing_game_file(const std::filesystem::path& game_dir) {
    const AssetStore assets(game_dir);
    for (const std::string& path : {ResPath::gamebin(), ResPath::mapjson()}) {
        if (!assets.contains(path)) return path;
    }
    return std::nullopt;
}

Bytes load_story_file(const AssetStore& assets) {
    auto file = assets.load(ResPath::gamebin());
    if (!file) throw GameDataError("the file cannot be read");
    return std::move(*file);
}

namespace {

// What the player writes of each of its preferences at the most: all the global variables at their longest,
// the lists of slots and of unlocked ids, whose writers keep to their bound, and the volumes.
constexpr std::size_t kMaxGlobalsBytes = GlobalVariables::kMaxListBytes;
// The longest 32-bit integer in decimal, -2147483648, has a sign and ten digits.
constexpr std::size_t kMaxIntegerBytes = 11;
// With their keys, quotes and commas.
static_assert(kMaxGlobalsBytes + 3 * kMaxIdListBytes + 3 * kMaxIntegerBytes + 7 * 32 <=
              Preferences::kRoomForPlayer);

}  // namespace

// The seven entries mirror the sum asserted above: one for the variables, three lists and three
// volumes. A new key has to be added in both places, or the assertion no longer covers what the
// player may write.
std::vector<Preferences::OwnKey> own_preference_keys() {
    return {{std::string(Ex::KEY_ZOGLOBALVARIABLES), kMaxGlobalsBytes},
            {std::string(Ex::KEY_ZOSAVEINDEX), kMaxIdListBytes},
            {std::string(Ex::KEY_ZOGLOBALBGM), kMaxIdListBytes},
            {std::string(Ex::KEY_ZOGLOBALCG), kMaxIdListBytes},
            {std::string(Ex::KEY_ZOBGMVOLUME), kMaxIntegerBytes},
            {std::string(Ex::KEY_ZOSEVOLUME), kMaxIntegerBytes},
            {std::string(Ex::KEY_ZOVOICEVOLUME), kMaxIntegerBytes}};
}

PlatformOptions platform_options_for(const std::filesystem::path& game_dir,
                                     const std::optional<std::filesystem::path>& storage_dir) {
    const Bytes file = load_story_file(AssetStore(game_dir));
    SimpleReader reader(file);
    Header header;
    header.parse(reader);

    // Without a project GUID the folder's canonical path tells games apart. Relative paths and
    // symbolic links to one folder thus give the same key, but a moved folder gets a new one.
    // canonical() throws for a path that does not exist, which the load above has already ruled
    // out.
    const std::string storage_key =
        header.project_guid.empty() ? std::filesystem::canonical(game_dir).string() : header.project_guid;
    return {
        .asset_dir = game_dir,
        .resource_dir = resource_folder(),
        .storage_dir = storage_dir ? *storage_dir : user_data_folder(storage_key),
        .title = header.project_title.empty() ? "AVG Player" : header.project_title,
        .design_size = {header.design_width, header.design_height},
        .random_seed = std::random_device{}(),
        .preference_keys = own_preference_keys(),
    };
}

}  // namespace avg
