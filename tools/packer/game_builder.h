#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "packer/media.h"
#include "packer/records.h"
#include "packer/script.h"
#include "platform/support/bytes.h"
#include "platform/support/color.h"
#include "platform/support/geometry.h"

namespace avg {

// A packaged game in the making. Unless told otherwise it is 960 x 540, of version 104, has no skin, skips
// its title and starts with story 1.
//
//     GameBuilder{}
//         .picture("Graphics/Background/inn.png", {960, 540}, kWhite)
//         .story(1, {show_picture(0, "Background/inn.png"), say("Welcome")})
//         .system([](packer::System& system) { system.show_system_menu = true; })
//         .write(folder);
class GameBuilder {
public:
    GameBuilder& version(int version);
    GameBuilder& design_size(PixelSize size);
    GameBuilder& skip_title(bool skip);
    GameBuilder& start_story(int id);
    GameBuilder& project_name(std::string name);
    // For every other field.
    GameBuilder& header(const std::function<void(packer::Header&)>& edit);
    GameBuilder& system(const std::function<void(packer::System&)>& edit);

    // Each adds to the end of its list. A story is called "Story <id>" unless it is given a name.
    GameBuilder& story(int id, script::Script events, std::optional<std::string> name = std::nullopt);
    GameBuilder& button(packer::Button button);
    GameBuilder& custom_screen(packer::CustomScreen screen);
    GameBuilder& float_button(packer::FloatButton button);

    // `path` is a logical name such as "Audio/SE/click.wav"; a second resource of that name replaces the
    // first. The map asks that a picture be shown at `map_size`.
    GameBuilder& resource(std::string_view path, Bytes bytes,
                          std::optional<PixelSize> map_size = std::nullopt);
    GameBuilder& picture(std::string_view path, PixelSize size, Color color);
    GameBuilder& animated_picture(std::string_view path, const packer::AnimatedPicture& picture);

    const packer::StoryFile& records() const { return _file; }
    Bytes story_file() const;
    std::string map_json() const;
    // Makes `game_dir` a folder that the player can run. Throws when a file cannot be written.
    void write(const std::filesystem::path& game_dir) const;

private:
    struct Resource {
        std::string stored_name;
        Bytes bytes;
        std::optional<PixelSize> map_size;
    };

    packer::StoryFile _file;
    std::map<std::string, Resource> _resources;  // by the name that the map gives
};

}  // namespace avg
