// Packs the sample game: pack-sample <game folder> <picture>...

#include <algorithm>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "packer/game_builder.h"
#include "sample/skin.h"
#include "sample/sound/sounds.h"
#include "sample/story/story.h"

namespace avg::sample {
namespace {

namespace fs = std::filesystem;

// Exceptions are switched on before open(), so a file that can't be opened throws and ends the run
// through main's catch. An empty file gives empty bytes.
Bytes read_file(const fs::path& path) {
    std::ifstream file;
    file.exceptions(std::ios::failbit);
    file.open(path, std::ios::binary);
    return {std::istreambuf_iterator<char>{file}, {}};
}

packer::AnimatedPicture talking_figure(const Bytes& mouth_shut, const Bytes& mouth_open) {
    // Part 0 is the shut mouth and part 1 the open one. The frames name them by that index, so the
    // two lists change together.
    return {.background = mouth_shut,
            .parts = {mouth_shut, mouth_open},
            .groups = {{"talk", {{.time = 8, .index = 0}, {.time = 12, .index = 1}}}}};
}

// "Button.start.png" becomes "Graphics/Button/start.png", and the two pictures of a figure one animated
// picture.
void add_pictures(GameBuilder& game, const std::vector<fs::path>& files) {
    for (const fs::path& file : files) {
        const std::string id = file.stem().string();
        std::string name = "Graphics/" + id;
        // Runs before the extension is added, which therefore keeps its dot.
        std::ranges::replace(name, '.', '/');
        if (!id.starts_with("Figure.")) {
            game.resource(name + ".png", read_file(file));
        } else if (!id.ends_with("_on")) {
            // The "_on" file gets no entry of its own, since its partner reads it here; a figure
            // that lacks one ends the run. Figure.chestnut_calm.png becomes
            // Graphics/Figure/chestnut_calm.kpf.
            game.animated_picture(
                name + ".kpf",
                talking_figure(read_file(file), read_file(file.parent_path() / (id + "_on.png"))));
        }
    }
}

void pack(const fs::path& game_dir, const std::vector<fs::path>& pictures) {
    GameBuilder game;
    game.project_name("a-little-borrowed-light").system(apply_skin).header([](packer::Header& header) {
        header.project_guid = "a-little-borrowed-light";
        header.project_title = "借一点光 A Little Borrowed Light";
    });
    add_story(game);
    add_pictures(game, pictures);
    // The list lives until the loop ends, so each sound's bytes can be moved out of it.
    for (SoundFile& sound : make_sounds()) game.resource("Audio/" + sound.path, std::move(sound.wav));
    game.write(game_dir);
}

}  // namespace
}  // namespace avg::sample

int main(int argc, char** argv) {
    // Needs the folder and at least one picture. The 2 tells wrong usage from the 1 of a failed
    // run.
    if (argc < 3) {
        fmt::print(stderr, "usage: pack-sample <game folder> <picture>...\n");
        return 2;
    }
    try {
        avg::sample::pack(argv[1], {argv + 2, argv + argc});
    } catch (const std::exception& error) {
        fmt::print(stderr, "pack-sample: {}\n", error.what());
        return 1;
    }
}
