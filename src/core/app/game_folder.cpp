#include "core/app/game_folder.h"

#include <random>
#include <utility>

#include "core/config/ex.h"
#include "core/config/res_path.h"
#include "gamedata/game_data_error.h"
#include "gamedata/header.h"
#include "gamedata/simple_reader.h"
#include "platform/files/folders.h"

namespace avg {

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

PlatformOptions platform_options_for(const std::filesystem::path& game_dir,
                                     const std::optional<std::filesystem::path>& storage_dir) {
    const Bytes file = load_story_file(AssetStore(game_dir));
    SimpleReader reader(file);
    Header header;
    header.parse(reader);

    const std::string storage_key =
        header.project_guid.empty() ? std::filesystem::canonical(game_dir).string() : header.project_guid;
    return {
        .asset_dir = game_dir,
        .resource_dir = resource_folder(),
        .storage_dir = storage_dir ? *storage_dir : user_data_folder(storage_key),
        .title = header.project_title.empty() ? "AVG Player" : header.project_title,
        .design_size = {header.design_width, header.design_height},
        .random_seed = std::random_device{}(),
        .preference_keys = {std::string(Ex::KEY_ZOSAVEINDEX), std::string(Ex::KEY_ZOGLOBALVARIABLES),
                            std::string(Ex::KEY_ZOGLOBALBGM), std::string(Ex::KEY_ZOGLOBALCG),
                            std::string(Ex::KEY_ZOBGMVOLUME), std::string(Ex::KEY_ZOSEVOLUME),
                            std::string(Ex::KEY_ZOVOICEVOLUME)},
    };
}

}  // namespace avg
