/*
 * Builds the one-line text of a save from a SavedGame, with JsonWriter adding the members in a
 * fixed order. The small functions turn flags, decimals, blocks, layers and the message into lists
 * of items, in the order in which the readers of frame_leaves take them apart, so a change to
 * either side needs the same change to the other. The two tables are appended straight to the
 * output instead of being built as strings of their own first.
 */
#include "interpreter/save/frame_writer.h"

#include <string>
#include <vector>

#include <fmt/core.h>

#include "core/support/utils.h"
#include "interpreter/save/frame_leaves.h"
#include "platform/platform.h"
#include "platform/support/json_writer.h"

namespace avg {
namespace {

std::string flag_text(bool flag) {
    return flag ? "1" : "0";
}

// Adding 0 turns a negative zero into a plain one.
std::string decimal_text(float value) {
    // Seven significant digits, so 1234567.75 is written as 1234568.
    return fmt::format("{:.7G}", value + 0.F);
}

// The overloads put the kind first and then the numbers in the order that read_indent_record
// expects.
std::vector<int> numbers_of(const IFInfo& block) {
    return {kIf, block.finish_jump_index};
}

std::vector<int> numbers_of(const LoopInfo& block) {
    return {kLoop, block.loop_index, block.break_index};
}

// Targets 10, 20, 30 and the end 99 give 2, 3, 10, 20, 30, 99, the 3 being the count of targets.
std::vector<int> numbers_of(const BranchInfo& block) {
    std::vector<int> numbers{kBranch, block.choice_jump_index.Count()};
    for (const int target : block.choice_jump_index) numbers.push_back(target);
    numbers.push_back(block.finish_jump_index);
    return numbers;
}

// {"length":"2", "0":..., "1":...}
template <typename Entries, typename Text>
void write_list(JsonWriter& writer, std::string_view key, const Entries& entries, Text text_of) {
    writer.open_object(key);
    writer.member("length", std::to_string(entries.size()));
    for (std::size_t i = 0; i < entries.size(); ++i) writer.member(std::to_string(i), text_of(entries[i]));
    writer.close_object();
}

std::string indent_text(const IndentRecord& record) {
    // std::visit picks the overload for the block held. write_id_list puts bars only between
    // numbers, so the closing one is added here.
    return write_id_list(std::visit([](const auto& block) { return numbers_of(block); }, record)) + '|';
}

// Each called story nests inside its caller, after the leaves of the caller's own position.
void write_logic(JsonWriter& writer, const CallStack& logic) {
    writer.open_object("Logic");
    // The first loop goes inwards and leaves the objects open; the second goes outwards, writes
    // each IndentStack and closes them. The first story lives in "Logic" itself, hence the tests
    // for place > 0. Without any story "Logic" is an empty object, which does not load.
    for (std::size_t place = 0; place < logic.size(); ++place) {
        const StoryState& level = logic[place];
        if (place > 0) writer.open_object("Substory");
        writer.member("Depth", std::to_string(level.depth));
        writer.member("StoryId", std::to_string(level.story_id));
        writer.member("Pos", std::to_string(level.pos));
        // The reader looks at a Substory only when this is 1, and then refuses the story if it is
        // missing.
        writer.member("IsHaveSub", flag_text(place + 1 < logic.size()));
    }
    for (std::size_t place = logic.size(); place-- > 0;) {
        write_list(writer, "IndentStack", logic[place].indent_stack, indent_text);
        if (place > 0) writer.close_object();
    }
    writer.close_object();
}

std::string layer_string(const LayerStates& layers) {
    std::vector<std::string> fields;
    for (const LayerState& layer : layers) {
        fields.insert(fields.end(),
                      {Utils::ReplaceAll(layer.path, R"(\\)", "/"), decimal_text(layer.position.x),
                       decimal_text(layer.position.y), std::to_string(layer.opacity),
                       flag_text(layer.visible), decimal_text(layer.zoom.x), decimal_text(layer.zoom.y)});
    }
    return write_items(fields);
}

// The story and the event of the message shown, both empty when there is none, the count of messages shown
// again, and whether the box is cleared. The empty text when there is nothing to say.
std::string message_text(const std::optional<ShownMessage>& record) {
    const ShownMessage message = record.value_or(ShownMessage{});
    // A cleared box alone is not enough: without a message or a repeat, is_cleared is not written.
    if (!message.shown && message.shown_again == 0) return "";
    // The first two items stay empty without a message, which read_message takes as none shown.
    std::vector<std::string> items{"", "", std::to_string(message.shown_again),
                                   flag_text(message.is_cleared)};
    if (message.shown) {
        items[0] = std::to_string(message.shown->story_id);
        items[1] = std::to_string(message.shown->index);
    }
    return write_items(items);
}

}  // namespace

std::string write_frame(const SavedGame& game) {
    std::string text;
    // Reserved at its largest: each byte of a text may be written as three, and each number takes twelve.
    std::size_t string_bytes = 0;
    for (const auto& entry : game.strings) string_bytes += 3 * entry.second.size() + 8;
    for (const std::string& entry : game.replay) string_bytes += entry.size() + 8;
    // Two numbers of twelve bytes for each variable: up to eleven characters, as in -2147483648,
    // and the bar. The last 64 KiB are for the rest of the frame.
    text.reserve(game.variables.size() * 24 + string_bytes + (std::size_t{64} << 10));

    // A game without a save time writes 0, which reads back as the start of 1970 and not as
    // nothing.
    const auto seconds =
        game.header.save_time.value_or(std::chrono::local_seconds{}).time_since_epoch().count();
    JsonWriter writer(text);
    writer.open_object();
    writer.open_object("Header");
    writer.member("Platform", Platform::operating_system());
    writer.member("Version", "1.0");
    writer.member("Name", "ZoAvg");
    writer.member("StoryName", game.header.story_name);
    writer.member("SaveTime", std::to_string(seconds));
    writer.close_object();
    writer.open_object("SystemDefine");
    writer.member_written("Vars", [&](std::string& line) { append_pair_list(line, game.variables); });
    writer.member_written("String", [&](std::string& line) { append_pair_list(line, game.strings); });
    writer.close_object();
    write_logic(writer, game.logic);
    writer.open_object("Canvas");
    writer.member("FloatStatus", flag_text(game.canvas.float_buttons_shown));
    writer.member("WeatherType", std::to_string(game.canvas.weather_type));
    writer.member("Layers", layer_string(game.canvas.layers));
    writer.member("CuiIndex", std::to_string(game.cui_index));
    writer.member("Message", message_text(game.message));
    writer.close_object();
    writer.open_object("Music");
    writer.member("BGM", game.bgm);
    writer.member("BGS", "");
    writer.close_object();
    // The return type is spelt out because a deduced one would copy each entry into a new string.
    write_list(writer, "RePlay", game.replay,
               [](const std::string& entry) -> std::string_view { return entry; });
    writer.close_object();
    text += '\n';
    return text;
}

}  // namespace avg
