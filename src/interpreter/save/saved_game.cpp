#include "interpreter/save/saved_game.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <map>
#include <utility>

#include <fmt/core.h>

#include "core/support/utils.h"
#include "interpreter/save/item_lists.h"
#include "platform/platform.h"
#include "platform/support/parse_number.h"

namespace avg {
namespace {

// The first item of an indent record's text.
enum RecordKind : int { kIf = 0, kLoop = 1, kBranch = 2 };

constexpr std::size_t kFieldsPerLayer = 7;

// Writing.

std::string flag_text(bool flag) {
    return flag ? "1" : "0";
}

// Adding 0 turns a negative zero into a plain one.
std::string decimal_text(float value) {
    return fmt::format("{:.7G}", value + 0.F);
}

std::vector<int> numbers_of(const IFInfo& block) {
    return {kIf, block.finish_jump_index};
}

std::vector<int> numbers_of(const LoopInfo& block) {
    return {kLoop, block.loop_index, block.break_index};
}

std::vector<int> numbers_of(const BranchInfo& block) {
    std::vector<int> numbers{kBranch, block.choice_jump_index.Count()};
    for (const int target : block.choice_jump_index) numbers.push_back(target);
    numbers.push_back(block.finish_jump_index);
    return numbers;
}

// {"length":"2", "0":..., "1":...}
Json list_node(const std::vector<std::string>& entries) {
    Json node = Json::object();
    node.add("length", std::to_string(entries.size()));
    for (std::size_t i = 0; i < entries.size(); ++i) node.add(std::to_string(i), entries[i]);
    return node;
}

Json indent_node(const IndentStack& stack) {
    std::vector<std::string> entries;
    for (const IndentRecord& record : stack) {
        entries.push_back(
            write_id_list(std::visit([](const auto& block) { return numbers_of(block); }, record)) + '|');
    }
    return list_node(entries);
}

// Each called story nests inside its caller, so the node is built from the innermost outwards.
Json logic_node(const CallStack& logic) {
    std::optional<Json> inner;
    for (std::size_t place = logic.size(); place-- > 0;) {
        const StoryState& level = logic[place];
        Json node = Json::object();
        node.add("Depth", std::to_string(level.depth));
        node.add("StoryId", std::to_string(level.story_id));
        node.add("Pos", std::to_string(level.pos));
        node.add("IsHaveSub", flag_text(inner.has_value()));
        if (inner) node.add("Substory", std::move(*inner));
        node.add("IndentStack", indent_node(level.indent_stack));
        inner = std::move(node);
    }
    return std::move(inner).value_or(Json::object());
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
    if (!message.shown && message.shown_again == 0) return "";
    std::vector<std::string> items{"", "", std::to_string(message.shown_again),
                                   flag_text(message.is_cleared)};
    if (message.shown) {
        items[0] = std::to_string(message.shown->story_id);
        items[1] = std::to_string(message.shown->index);
    }
    return write_items(items);
}

Json object_of(std::initializer_list<std::pair<const char*, std::string>> leaves) {
    Json node = Json::object();
    for (const auto& [key, text] : leaves) node.add(key, text);
    return node;
}

// Reading.

struct DamagedFrame : std::exception {};

void require(bool is_sound) {
    if (!is_sound) throw DamagedFrame();
}

int integer(std::string_view text) {
    const auto value = Utils::ParseInt(text);
    require(value.has_value());
    return *value;
}

float decimal(std::string_view text) {
    const auto value = parse_number<float>(text);
    require(value && std::isfinite(*value));
    return *value;
}

// `missing` stands in for a leaf that the frame lacks.
std::string_view leaf(const Json& node, std::string_view missing = "") {
    require(node.kind() == Json::Kind::Text || node.kind() == Json::Kind::Null);
    return node.text().value_or(missing);
}

template <typename Value>
TableEntries<Value> whole(PairList<Value> list) {
    require(list.is_whole);
    return std::move(list.entries);
}

// An entry that is too short to have a kind, or has an unknown one, is passed over.
void read_indent_record(std::string_view text, IndentStack& stack) {
    if (text.find('|') == std::string_view::npos) return;
    const std::vector<std::string> items = read_items(text);
    const auto number = [&](std::size_t place) { return integer(place < items.size() ? items[place] : ""); };

    const int kind = number(0);
    if (kind == kIf) {
        stack.emplace_back(IFInfo{number(1)});
    } else if (kind == kLoop) {
        stack.emplace_back(LoopInfo{number(1), number(2)});
    } else if (kind == kBranch) {
        require(items.size() >= 3);
        BranchInfo block{.finish_jump_index = number(items.size() - 1)};
        for (std::size_t place = 2; place + 1 < items.size(); ++place) {
            block.choice_jump_index.push_back(number(place));
        }
        stack.emplace_back(std::move(block));
    }
}

// The entries "0", "1", ... of a list node, as many as its "length" counts; null for one that it lacks.
std::vector<const Json*> list_entries(const Json& node) {
    const int length = integer(leaf(node["length"], "0"));
    require(std::cmp_less_equal(length, node.members().size()));
    // Searching the node for each entry would take minutes on a long list.
    std::map<std::string_view, const Json*> members;
    for (const auto& [key, value] : node.members()) members.emplace(key, &value);
    std::vector<const Json*> entries;
    for (int i = 0; i < length; ++i) {
        const auto entry = members.find(std::to_string(i));
        entries.push_back(entry != members.end() ? entry->second : nullptr);
    }
    return entries;
}

IndentStack read_indent_stack(const Json& node) {
    IndentStack stack;
    for (const Json* const entry : list_entries(node)) {
        if (entry) read_indent_record(leaf(*entry), stack);
    }
    return stack;
}

// A load only goes on with the list, so a damaged one is empty.
std::vector<std::string> read_replay(const Json& node) {
    try {
        std::vector<std::string> replay;
        for (const Json* const entry : list_entries(node)) {
            require(entry != nullptr);
            replay.emplace_back(leaf(*entry));
        }
        return replay;
    } catch (const DamagedFrame&) {
        return {};
    }
}

// Older frames lack it, and a load does without it: the box stays empty. One that cannot be read says that
// nothing shows.
std::optional<ShownMessage> read_message(const Json& node) {
    if (node.kind() == Json::Kind::Null) return std::nullopt;
    try {
        const std::vector<std::string> items = read_items(leaf(node));
        if (items.size() != 4) return ShownMessage{};
        ShownMessage message{.shown_again = std::max(integer(items[2]), 0), .is_cleared = items[3] == "1"};
        if (!items[0].empty() || !items[1].empty()) message.shown = {integer(items[0]), integer(items[1])};
        return message;
    } catch (const DamagedFrame&) {
        return ShownMessage{};
    }
}

CallStack read_logic(const Json& outermost) {
    CallStack logic;
    for (const Json* node = &outermost; node;) {
        require(logic.size() <= kMaxCallDepth);
        logic.push_back({.story_id = integer(leaf((*node)["StoryId"])),
                         .pos = integer(leaf((*node)["Pos"])),
                         .indent_stack = read_indent_stack((*node)["IndentStack"])});
        require(logic.back().pos >= 0);
        node = integer(leaf((*node)["IsHaveSub"], "0")) == 1 ? &(*node)["Substory"] : nullptr;
    }
    return logic;
}

ScreenState read_canvas(const Json& node) {
    ScreenState canvas{.float_buttons_shown = integer(leaf(node["FloatStatus"], "0")) > 0,
                       .weather_type = integer(leaf(node["WeatherType"], "0"))};
    const std::vector<std::string> fields = read_items(leaf(node["Layers"]));
    require(fields.size() >= canvas.layers.size() * kFieldsPerLayer);
    for (auto field = fields.begin(); LayerState & layer : canvas.layers) {
        layer = {.path = field[0],
                 .position = {decimal(field[1]), decimal(field[2])},
                 .opacity = integer(field[3]),
                 .visible = integer(field[4]) == 1,
                 .zoom = {decimal(field[5]), decimal(field[6])}};
        field += kFieldsPerLayer;
    }
    return canvas;
}

}  // namespace

SaveHeader SaveHeader::read(const Json& frame) {
    using namespace std::chrono;
    constexpr local_seconds kEarliest = local_days(year(1) / 1 / 1);
    constexpr local_seconds kLatest = local_days(year(9999) / 12 / 31);

    SaveHeader header{.story_name = std::string(frame["Header"]["StoryName"].text().value_or(""))};
    if (const auto count = parse_number<std::int64_t>(frame["Header"]["SaveTime"].text().value_or(""))) {
        const local_seconds time{seconds(*count)};
        if (time >= kEarliest && time <= kLatest) header.save_time = time;
    }
    return header;
}

Json SavedGame::to_frame() const {
    const auto seconds = header.save_time.value_or(std::chrono::local_seconds{}).time_since_epoch().count();
    Json frame = Json::object();
    frame.add("Header", object_of({{"Platform", Platform::operating_system()},
                                   {"Version", "1.0"},
                                   {"Name", "ZoAvg"},
                                   {"StoryName", header.story_name},
                                   {"SaveTime", std::to_string(seconds)}}));
    frame.add("SystemDefine",
              object_of({{"Vars", write_pair_list(variables)}, {"String", write_pair_list(strings)}}));
    frame.add("Logic", logic_node(logic));
    frame.add("Canvas", object_of({{"FloatStatus", flag_text(canvas.float_buttons_shown)},
                                   {"WeatherType", std::to_string(canvas.weather_type)},
                                   {"Layers", layer_string(canvas.layers)},
                                   {"CuiIndex", std::to_string(cui_index)},
                                   {"Message", message_text(message)}}));
    frame.add("Music", object_of({{"BGM", bgm}, {"BGS", ""}}));
    frame.add("RePlay", list_node(replay));
    return frame;
}

std::optional<SavedGame> SavedGame::read(const Json& frame) {
    try {
        const Json& tables = frame["SystemDefine"];
        require(tables.kind() == Json::Kind::Object);
        SavedGame game{.header = SaveHeader::read(frame)};
        game.variables = whole(read_number_pairs(leaf(tables["Vars"])));
        game.strings = whole(read_text_pairs(leaf(tables["String"])));
        game.logic = read_logic(frame["Logic"]);
        game.canvas = read_canvas(frame["Canvas"]);
        game.cui_index = integer(leaf(frame["Canvas"]["CuiIndex"], "-1"));
        game.message = read_message(frame["Canvas"]["Message"]);
        game.bgm = leaf(frame["Music"]["BGM"]);
        game.replay = read_replay(frame["RePlay"]);
        return game;
    } catch (const DamagedFrame&) {
        return std::nullopt;
    }
}

}  // namespace avg
