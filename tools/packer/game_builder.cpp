/*
 * Gathers the records and resources of one packaged game, then writes them out as a folder. The
 * setters change _file or _resources at once and return the builder, so calls chain and the last
 * setter of a field wins. story_file(), map_json() and write() only read that state, so a builder
 * can be written, changed and written again.
 */
#include "packer/game_builder.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <utility>

#include <fmt/core.h>

#include "core/config/res_path.h"
#include "packer/story_file.h"
#include "platform/support/unicode.h"

namespace avg {
namespace {

std::string json_string(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        const bool plain = c != '"' && static_cast<unsigned char>(c) >= ' ';
        quoted += plain ? std::string(1, c) : fmt::format("\\u{:04x}", int{c});
    }
    return quoted + '"';
}

void write_file(const std::filesystem::path& path, ByteView bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    file << as_text(bytes);
    // Closing flushes the stream, so the check below also catches a write that fails only at that
    // point, as well as a failed open.
    file.close();
    if (!file) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

GameBuilder& GameBuilder::version(int version) {
    _file.header.version = version;
    return *this;
}

GameBuilder& GameBuilder::design_size(PixelSize size) {
    _file.header.design_width = size.width;
    _file.header.design_height = size.height;
    return *this;
}

GameBuilder& GameBuilder::skip_title(bool skip) {
    _file.system.skip_title = skip;
    return *this;
}

GameBuilder& GameBuilder::start_story(int id) {
    _file.system.start_story_id = id;
    return *this;
}

GameBuilder& GameBuilder::project_name(std::string name) {
    _file.project_name = std::move(name);
    return *this;
}

GameBuilder& GameBuilder::header(const std::function<void(packer::Header&)>& edit) {
    edit(_file.header);
    return *this;
}

GameBuilder& GameBuilder::system(const std::function<void(packer::System&)>& edit) {
    edit(_file.system);
    return *this;
}

GameBuilder& GameBuilder::story(int id, script::Script events, std::optional<std::string> name) {
    // Without a name, id 7 becomes "Story 7". Using an id twice adds two entries; neither replaces
    // the other.
    _file.stories.push_back({id, std::move(name).value_or(fmt::format("Story {}", id)), std::move(events)});
    return *this;
}

GameBuilder& GameBuilder::button(packer::Button button) {
    _file.system.ui_buttons.push_back(std::move(button));
    return *this;
}

GameBuilder& GameBuilder::custom_screen(packer::CustomScreen screen) {
    _file.system.ui_custom_datas.push_back(std::move(screen));
    return *this;
}

GameBuilder& GameBuilder::float_button(packer::FloatButton button) {
    _file.system.float_button_data.push_back(std::move(button));
    return *this;
}

GameBuilder& GameBuilder::resource(std::string_view path, Bytes bytes, std::optional<PixelSize> map_size) {
    // With the next line, this makes "Audio\SE\Click.wav" and "audio/se/click.wav" the same
    // resource.
    std::string name = to_lower(path);
    std::ranges::replace(name, '\\', '/');
    Resource& entry = _resources[name];
    // operator[] has already added the entry, so the first name is r0001. Entries are never
    // removed, so a new one always finds an unused number, and a replaced one keeps its name.
    if (entry.stored_name.empty()) entry.stored_name = fmt::format("r{:04}", _resources.size());
    entry.bytes = std::move(bytes);
    // Assigned even when absent, so a replacement without a size drops the earlier one.
    entry.map_size = map_size;
    return *this;
}

GameBuilder& GameBuilder::picture(std::string_view path, PixelSize size, Color color) {
    return resource(path, packer::solid_png(size, color));
}

GameBuilder& GameBuilder::animated_picture(std::string_view path, const packer::AnimatedPicture& picture) {
    return resource(path, packer::encode(picture));
}

Bytes GameBuilder::story_file() const {
    return packer::encode(_file);
}

std::string GameBuilder::map_json() const {
    std::string entries;
    for (const auto& [name, entry] : _resources) {
        const auto& size = entry.map_size;
        // An entry reads ["graphics/a.png", 120, "r0001", "1,960x540"], with "0" at the end if it
        // has no map size. The std::map yields them sorted by logical name, whatever the order of
        // the calls.
        entries += fmt::format("{}\n[{}, {}, \"{}\", \"{}\"]", entries.empty() ? "" : ",", json_string(name),
                               entry.bytes.size(), entry.stored_name,
                               size ? fmt::format("1,{}x{}", size->width, size->height) : "0");
    }
    return fmt::format("{{\"status\": 1, \"data\": [{}]}}\n", entries);
}

void GameBuilder::write(const std::filesystem::path& game_dir) const {
    write_file(game_dir / ResPath::gamebin(), story_file());
    write_file(game_dir / ResPath::mapjson(), as_bytes(map_json()));
    for (const auto& [name, entry] : _resources) {
        write_file(game_dir / ResPath::sres() / entry.stored_name, entry.bytes);
    }
}

}  // namespace avg
