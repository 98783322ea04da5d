// The input is the container of an animated picture. One that loads is played in every mode.

#include <string>
#include <vector>

#include "fuzz/support/stock.h"
#include "presentation/animation/kpf_loader.h"
#include "presentation/animation/z_sprite_active.h"

namespace avg {
namespace {

// Sprites need a running player, and one serves every input.
TestPlayer& stage() {
    static TestPlayer player{GameBuilder{}};
    return player;
}

void animate(const KpfLoader& loader) {
    ZSpriteActive sprite(nullptr);
    sprite.set_bitmap(loader.aimImage());
    for (int group = 0; group < 4; ++group) {
        for (const char* mode : {"0", "1", "2"}) {
            sprite.set_curr_action(std::vector<ActionEntry>{{std::to_string(group), mode}});
            for (int tick = 0; tick < 12; ++tick) sprite.update();
            stage().platform().canvas().draw_list();
            sprite.action_reset();
        }
    }
}

}  // namespace
}  // namespace avg

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    avg::stage().clear_log();
    avg::KpfLoader(avg::animate, "moving.kpf").loadBytes({data, size});
    return 0;
}
