// The input is a story file. It is read whole, with the bodies of its stories.

#include "fuzz/support/script_generator.h"
#include "gamedata/data_game.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace avg;
    DataGame game;
    try {
        bool is_read = false;
        game.parse(Bytes(data, data + size), [&](bool) { is_read = true; });
        while (!is_read) game.parse_story();
    } catch (const GameDataError&) {
        return 0;
    }
    for (int id = 1; id <= fuzz::kStories; ++id) game.getReadableStory(id);
    return 0;
}
