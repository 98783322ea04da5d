// Writes the inputs that the targets start from, into a folder for each. Usage: write-seeds DIR

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>

#include <fmt/format.h>

#include "core/config/ex.h"
#include "fuzz/support/game_generator.h"
#include "fuzz/support/stock.h"
#include "packer/story_file.h"
#include "scenes/modules/module_game.h"
#include "support/machine/disk_files.h"

namespace avg::fuzz {
namespace {

namespace fs = std::filesystem;

constexpr int kGames = 100;
// Bytes for generate_game(), on top of the gesture bytes.
constexpr std::size_t kDecisions = 1'500;

void write_games(const fs::path& folder) {
    // Default-constructed, so it starts from the same state and every run writes the same seeds.
    std::mt19937 random;
    for (int game = 0; game < kGames; ++game) {
        // 384 bytes of gestures and 1500 of decisions, 1884 in all.
        Bytes input(kGestureBytes + kDecisions);
        std::ranges::generate(input, [&] { return static_cast<std::uint8_t>(random()); });
        const std::string name = std::to_string(game);
        put_file(folder / "whole_player" / name, as_text(input));
        // The same game seeds both targets. The split has to be the one whole_player.cpp makes, or
        // the two files would describe different games.
        put_file(folder / "story_file" / name,
                 as_text(packer::encode(generate_game(ByteView(input).subspan(kGestureBytes)))));
    }
}

void write_maps(const fs::path& folder) {
    const std::string map =
        GameBuilder{}.resource("a.png", {}).resource("b.png", {}, PixelSize{8, 8}).map_json();
    put_file(folder / "resource_map/packed", map);
    // From game/res the stored name climbs two folders, to the r0001.png beside the game that the
    // target must never load.
    put_file(folder / "resource_map/climbing", R"({"status":"1","data":[["a.png",0,"../../r0001.png"]]})");
}

void write_animations(const fs::path& folder) {
    packer::AnimatedPicture picture = stock_animation();
    put_file(folder / "animated_picture/few_parts", as_text(packer::encode(picture)));
    picture.marker = "TLUX";
    // Keeps the two parts and appends three copies of the background.
    picture.parts.resize(5, picture.background);
    put_file(folder / "animated_picture/many_parts", as_text(packer::encode(picture)));
}

void write_saves(const fs::path& folder) {
    TestPlayer player{game_for_saves()};
    const auto save = [&](const char* name) {
        player.save(0);
        FolderContents files = contents_of(player.storage_dir());
        // The order is the one in which saved_game.cpp takes the input apart: frame, preferences,
        // then the thumbnail as the rest.
        put_file(folder / "saved_game" / name,
                 files.at("RZKUSavedata0") + files.at("preferences.json") + files.at("RZKUScreenshot0"));
    };
    // Set before the first save, so that the preferences in all three seeds hold volumes.
    for (const auto key : {Ex::KEY_ZOBGMVOLUME, Ex::KEY_ZOSEVOLUME, Ex::KEY_ZOVOICEVOLUME}) {
        player.platform().preferences().set_int(key, 50);
    }
    // One player passes through the three states in turn, and slot 0 is overwritten each time, so
    // each save has to come before the next step.
    player.play_until_choice();
    save("at_a_choice");
    player.choose("stay");
    save("at_a_message");
    while (ModuleGame::Instance().custom_ui_id() == SavedGame::kNoCustomScreen) player.tap();
    save("on_a_custom_screen");
}

}  // namespace
}  // namespace avg::fuzz

int main(int argc, char** argv) {
    using namespace avg::fuzz;
    if (argc != 2) {
        fmt::print(stderr, "Usage: write-seeds DIR\n");
        return 2;
    }
    // A new writer needs only this signature and a place in the list.
    for (const auto write : {write_games, write_maps, write_animations, write_saves}) write(argv[1]);
}
