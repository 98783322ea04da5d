// The input decides on a game and on the taps that play it, from start-up on.

#include "core/config/res_path.h"
#include "fuzz/support/game_generator.h"
#include "fuzz/support/stock.h"
#include "gamedata/game_data_error.h"
#include "packer/story_file.h"
#include "support/machine/disk_files.h"

namespace avg {
namespace {

// Only the story file changes from one input to the next.
struct GameFolder : TempDir {
    GameFolder() { fuzz::stock_game().write(path()); }
};

void play(ByteView gestures, ByteView decisions) {
    static const GameFolder kFolder;
    put_file(kFolder.path() / ResPath::gamebin(), as_text(packer::encode(fuzz::generate_game(decisions))));
    try {
        TestPlayer player(kFolder.path());
        fuzz::use_small_window(player);
        fuzz::play(player, gestures);
    } catch (const GameDataError&) {
        // This is how a malformed story is meant to end.
    }
}

}  // namespace
}  // namespace avg

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using avg::fuzz::kGestureBytes;
    const avg::ByteView input(data, size);
    if (size >= kGestureBytes) avg::play(input.first(kGestureBytes), input.subspan(kGestureBytes));
    return 0;
}
