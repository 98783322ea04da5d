// The input is a save frame, the preferences and a thumbnail; each of the first two is one line. The player
// starts on them, restores the frame into a running game, plays on and saves again.

#include "interpreter/save/saved_game.h"

#include <filesystem>

#include "fuzz/support/stock.h"
#include "gamedata/constant.h"
#include "platform/support/json.h"
#include "scenes/modules/module_game.h"
#include "support/machine/disk_files.h"
#include "support/standard_game.h"

namespace avg {
namespace {

std::string_view take_line(std::string_view& text) {
    const std::string_view line = text.substr(0, text.find('\n'));
    text.remove_prefix(std::min(line.size() + 1, text.size()));
    return line;
}

// The windows that show what the files hold.
void look_into_windows(TestPlayer& player) {
    for (const int menu_id :
         {Constant::MENUID_LOAD, Constant::MENUID_SETTING, Constant::MENUID_CG, Constant::MENUID_BGM}) {
        GameTemp::Instance().call_menu_id = menu_id;
        player.tick();
        player.tap(skin::kClose.centre());
    }
}

void restore(std::string_view input) {
    const std::string_view frame = take_line(input);
    const std::string_view preferences = take_line(input);
    // Most changes break the JSON, and a whole start is too dear for those.
    if (!SaveHeader::read(frame) || !Json::parse(preferences)) return;

    static TestPlayer player{fuzz::game_for_saves()};
    player.stop();
    player.clear_log();
    std::filesystem::remove_all(player.storage_dir());
    put_file(player.storage_dir() / "RZKUSavedata0", frame);
    put_file(player.storage_dir() / "preferences.json", preferences);
    put_file(player.storage_dir() / "RZKUScreenshot0", input);

    player.restart();
    fuzz::use_small_window(player);
    player.run_to_story();
    look_into_windows(player);
    if (ModuleGame::Instance().load_slot(0, false)) {
        player.run_until([] { return !GameTemp::Instance().is_loading(); });
        player.settle();
        player.save(2);
        for (int taps = 0; taps < 8 && player.variable(fuzz::kTurns) < fuzz::kMaxTurns; ++taps)
            player.tap({480, 165});
    }
    player.stop();
}

}  // namespace
}  // namespace avg

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    avg::restore(avg::as_text({data, size}));
    return 0;
}
