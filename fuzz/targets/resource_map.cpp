// The input is a resource map. Whatever it says of a picture has to be safe to act on.

#include "core/resources/resource_map.h"

#include <cstdlib>

#include "platform/canvas/picture.h"
#include "platform/files/asset_store.h"
#include "support/machine/disk_files.h"
#include "support/machine/temp_dir.h"

namespace avg {
namespace {

// A game's folder, with a file beside it that no stored name may reach.
struct Folders {
    Folders() {
        put_file(outer.path() / "game/res/r0001.png", "inside");
        put_file(outer.path() / "r0001.png", "outside");
    }
    TempDir outer;
};

void look_up(const ResourceMap& map, std::string_view name) {
    static const Folders kFolders;
    static const AssetStore kAssets(kFolders.outer.path() / "game");

    if (const auto size = map.GetPicSize(name); size && !Picture::is_valid_size(*size)) std::abort();
    if (const auto stored = map.GetMd5(name)) {
        const auto bytes = kAssets.load(std::string("res/").append(*stored));
        if (bytes && as_text(*bytes) != "inside") std::abort();
    }
}

}  // namespace
}  // namespace avg

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    avg::ResourceMap map;
    map.parseJson(avg::as_text({data, size}));
    for (const char* name : {"a.png", "b.png"}) avg::look_up(map, name);
    return 0;
}
