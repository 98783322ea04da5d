#include "interpreter/save/saved_game.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cmath>
#include <cstdint>
#include <exception>
#include <utility>

#include <fmt/core.h>

#include "core/support/utils.h"
#include "interpreter/save/item_reader.h"
#include "platform/platform.h"
#include "platform/support/json_reader.h"
#include "platform/support/json_writer.h"
#include "platform/support/parse_number.h"
#include "platform/support/unicode.h"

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
template <typename Entries, typename Text>
void write_list(JsonWriter& writer, std::string_view key, const Entries& entries, Text text_of) {
    writer.open_object(key);
    writer.member("length", std::to_string(entries.size()));
    for (std::size_t i = 0; i < entries.size(); ++i) writer.member(std::to_string(i), text_of(entries[i]));
    writer.close_object();
}

std::string indent_text(const IndentRecord& record) {
    return write_id_list(std::visit([](const auto& block) { return numbers_of(block); }, record)) + '|';
}

// Each called story nests inside its caller, after the leaves of the caller's own position.
void write_logic(JsonWriter& writer, const CallStack& logic) {
    writer.open_object("Logic");
    for (std::size_t place = 0; place < logic.size(); ++place) {
        const StoryState& level = logic[place];
        if (place > 0) writer.open_object("Substory");
        writer.member("Depth", std::to_string(level.depth));
        writer.member("StoryId", std::to_string(level.story_id));
        writer.member("Pos", std::to_string(level.pos));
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
    if (!message.shown && message.shown_again == 0) return "";
    std::vector<std::string> items{"", "", std::to_string(message.shown_again),
                                   flag_text(message.is_cleared)};
    if (message.shown) {
        items[0] = std::to_string(message.shown->story_id);
        items[1] = std::to_string(message.shown->index);
    }
    return write_items(items);
}

// Reading.

// The frame is refused whole: it is no JSON, or holds what no frame holds.
struct RefusedFrame : std::exception {};
// A leaf does not read: the game is lost, and the header still shows.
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

// Of a list node: "0", "1", ... as they are written; others are unknown keys.
std::optional<std::size_t> entry_number(std::string_view key) {
    constexpr std::size_t kMaxDigits = 9;  // within an int, which counts the entries
    if (key.empty() || key.size() > kMaxDigits || (key.size() > 1 && key.front() == '0')) return std::nullopt;
    return parse_number<std::size_t>(key);
}

// An entry that is too short to have a kind, or has an unknown one, is passed over.
std::optional<IndentRecord> read_indent_record(std::string_view text) {
    if (text.find('|') == std::string_view::npos) return std::nullopt;
    // Numbers read the same from escaped items.
    ItemReader items(text);
    const auto number = [&] { return integer(items.next().value_or("")); };
    const int kind = number();
    if (kind == kIf) return IFInfo{number()};
    if (kind == kLoop) {
        const int loop_index = number();
        return LoopInfo{loop_index, number()};
    }
    if (kind != kBranch) return std::nullopt;
    // After the kind: the count of options, which the targets tell, each target, and the end.
    std::size_t targets = items.remaining();
    require(targets >= 2);
    items.next();
    BranchInfo block;
    for (targets -= 2; targets > 0; --targets) block.choice_jump_index.push_back(number());
    block.finish_jump_index = number();
    return block;
}

// One that cannot be read says that nothing shows.
ShownMessage read_message(std::string_view text) {
    try {
        ItemReader items(text);
        if (items.remaining() != 4) return {};
        std::array<std::string_view, 4> fields;
        for (std::string_view& field : fields) field = *items.next();
        ShownMessage message{.shown_again = std::max(integer(fields[2]), 0), .is_cleared = fields[3] == "1"};
        if (!fields[0].empty() || !fields[1].empty())
            message.shown = {integer(fields[0]), integer(fields[1])};
        return message;
    } catch (const DamagedFrame&) {
        return {};
    }
}

LayerStates read_layers(std::string_view text) {
    ItemReader items(text);
    LayerStates layers;
    for (LayerState& layer : layers) {
        std::array<std::string_view, kFieldsPerLayer> field;
        for (std::string_view& item : field) {
            const auto next = items.next();
            require(next.has_value());
            item = *next;
        }
        layer = {.path = items.text(field[0]),
                 .position = {decimal(field[1]), decimal(field[2])},
                 .opacity = integer(field[3]),
                 .visible = integer(field[4]) == 1,
                 .zoom = {decimal(field[5]), decimal(field[6])}};
    }
    return layers;
}

std::optional<std::chrono::local_seconds> save_time(std::string_view text) {
    using namespace std::chrono;
    constexpr local_seconds kEarliest = local_days(year(1) / 1 / 1);
    constexpr local_seconds kLatest = local_days(year(9999) / 12 / 31);
    const auto count = parse_number<std::int64_t>(text);
    if (!count) return std::nullopt;
    const local_seconds time{seconds(*count)};
    if (time < kEarliest || time > kLatest) return std::nullopt;
    return time;
}

template <typename Value>
TableEntries<Value> whole(PairList<Value> list) {
    require(list.is_whole);
    return std::move(list.entries);
}

// The keys of a node that the format knows, each of which it holds once.
template <std::size_t N>
class KnownKeys {
public:
    static constexpr std::size_t kUnknown = N;

    explicit constexpr KnownKeys(std::array<std::string_view, N> names) : _names(names) {}

    // kUnknown for a key that the node does not know.
    std::size_t place(std::string_view key) {
        const auto place = static_cast<std::size_t>(std::ranges::find(_names, key) - _names.begin());
        if (place == kUnknown) return place;
        if (_seen[place]) throw RefusedFrame();
        _seen.set(place);
        return place;
    }

private:
    std::array<std::string_view, N> _names;
    std::bitset<N> _seen;
};

// The numbered entries of a list node, of which each is there once.
class EntryNumbers {
public:
    void add(std::size_t number) {
        _is_ascending = _is_ascending && (_numbers.empty() || number > _numbers.back());
        _numbers.push_back(static_cast<std::uint32_t>(number));
    }
    void check() {
        if (_is_ascending) return;
        std::ranges::sort(_numbers);
        if (std::ranges::adjacent_find(_numbers) != _numbers.end()) throw RefusedFrame();
    }

private:
    std::vector<std::uint32_t> _numbers;
    bool _is_ascending = true;
};

// One pass over the text. The header is always read; the game only when it is asked for, and otherwise only
// the shape of the frame is checked.
class FrameReader {
public:
    FrameReader(std::string_view text, bool reads_game, std::size_t name_characters)
        : _json(text), _reads_game(reads_game), _name_characters(name_characters) {}

    // Throws RefusedFrame.
    void read() {
        if (_json.next() != Event::ObjectStart) throw RefusedFrame();
        KnownKeys<6> keys({"Header", "SystemDefine", "Logic", "Canvas", "Music", "RePlay"});
        while (next_key()) {
            switch (keys.place(key())) {
                case 0: read_header(); break;
                case 1: read_tables(); break;
                case 2: read_logic(); break;
                case 3: read_canvas(); break;
                case 4: read_music(); break;
                case 5: read_replay(); break;
                default: skip(); break;
            }
        }
        if (_json.next() != Event::End) throw RefusedFrame();
        _is_sound = _is_sound && _has_tables && _game.logic.size() > 0 && _has_layers;
    }

    SaveHeader& header() { return _game.header; }
    // Nothing when it is damaged.
    std::optional<SavedGame> take_game() {
        if (!_is_sound) return std::nullopt;
        return std::move(_game);
    }

private:
    using Event = JsonReader::Event;

    // The longest key, and the numbers of entries.
    static constexpr std::size_t kMaxKeyBytes = 16;
    // Of a number that is read whatever the node, such as the seconds of the save or a count of entries.
    static constexpr std::size_t kMaxNumberBytes = 32;

    // One called story, as far as it has been read.
    struct Level {
        KnownKeys<6> keys{{"Depth", "StoryId", "Pos", "IsHaveSub", "Substory", "IndentStack"}};
        std::optional<int> story_id;
        std::optional<int> pos;
        int is_have_sub = 0;
        bool is_sound = true;
        IndentStack indent_stack;
        std::optional<CallStack> called;  // innermost first; nothing when it cannot be restored
    };

    bool decodes() const { return _reads_game && _is_sound; }

    // The last key, or the empty text, which no node knows, for one longer than any that the format has.
    std::string_view key() { return _json.text_within(kMaxKeyBytes).value_or(""); }

    // False at the end of the object.
    bool next_key() {
        const Event event = _json.next();
        if (event == Event::ObjectEnd) return false;
        if (event != Event::Key) throw RefusedFrame();
        return true;
    }

    void skip() {
        if (!_json.skip_value()) throw RefusedFrame();
    }

    // The value of a key that ought to be a node: false, and nothing more to read, for a leaf.
    bool opens_node() {
        const Event event = _json.next();
        if (event == Event::ObjectStart) return true;
        if (event != Event::String) throw RefusedFrame();
        return false;
    }

    // The value of a key that ought to be a leaf: nothing for a node, which is passed over, or for a text
    // longer than that.
    std::optional<std::string_view> leaf(std::size_t max_bytes = SavedGame::kMaxOtherBytes) {
        const Event event = _json.next();
        if (event == Event::String) return _json.text_within(max_bytes);
        if (event != Event::ObjectStart) throw RefusedFrame();
        skip_open_node();
        return std::nullopt;
    }

    // The same, cut to that many bytes.
    std::optional<std::string_view> leaf_prefix(std::size_t max_bytes) {
        const Event event = _json.next();
        if (event == Event::String) return _json.text_prefix(max_bytes);
        if (event != Event::ObjectStart) throw RefusedFrame();
        skip_open_node();
        return std::nullopt;
    }

    void skip_open_node() {
        for (const int outer = _json.depth() - 1;;) {
            const Event event = _json.next();
            if (event == Event::Refused) throw RefusedFrame();
            if (event == Event::ObjectEnd && _json.depth() == outer) return;
        }
    }

    // Reads a leaf through `decode`, which may throw DamagedFrame; `missing` stands in for a node.
    template <typename Decode>
    void decode_leaf(bool& is_sound, Decode decode, std::optional<std::string_view> missing = std::nullopt,
                     std::size_t max_bytes = SavedGame::kMaxOtherBytes) {
        if (!_reads_game || !is_sound) return skip();
        const auto text = leaf(max_bytes);
        try {
            require(text.has_value() || missing.has_value());
            decode(text.value_or(missing.value_or("")));
        } catch (const DamagedFrame&) {
            is_sound = false;
        }
    }

    void read_header() {
        if (!opens_node()) return;
        KnownKeys<5> keys({"Platform", "Version", "Name", "StoryName", "SaveTime"});
        while (next_key()) {
            switch (keys.place(key())) {
                case 3: {
                    // Each character takes four bytes at most.
                    const std::size_t max_bytes = _name_characters > std::string_view::npos / 4
                                                      ? std::string_view::npos
                                                      : 4 * _name_characters;
                    const auto name = leaf_prefix(max_bytes);
                    header().story_name = first_characters(name.value_or(""), _name_characters);
                    break;
                }
                case 4: {
                    const auto time = leaf(kMaxNumberBytes);
                    header().save_time = time ? save_time(*time) : std::nullopt;
                    break;
                }
                default: skip(); break;
            }
        }
    }

    void read_tables() {
        if (!opens_node()) {
            _is_sound = false;
            return;
        }
        _has_tables = true;
        KnownKeys<2> keys({"Vars", "String"});
        while (next_key()) {
            switch (keys.place(key())) {
                case 0:
                    decode_leaf(
                        _is_sound,
                        [&](std::string_view text) { _game.variables = whole(read_number_pairs(text)); },
                        std::nullopt, longest_number_list(NumberedTable<int>::kMaxIndex));
                    break;
                case 1:
                    decode_leaf(
                        _is_sound,
                        [&](std::string_view text) { _game.strings = whole(read_text_pairs(text)); },
                        std::nullopt,
                        longest_text_list(NumberedTable<std::string>::kMaxIndex,
                                          GameStrings::kMaxTotalBytes));
                    break;
                default: skip(); break;
            }
        }
    }

    // Each called story is a node within its caller's, so that a frame nests as deep as its calls.
    void read_logic() {
        if (!opens_node()) {
            _is_sound = false;
            return;
        }
        std::vector<Level> open(1);
        for (;;) {
            if (!next_key()) {
                std::optional<CallStack> called = finish(std::move(open.back()));
                open.pop_back();
                if (open.empty()) {
                    if (called) std::ranges::reverse(*called);
                    if (_reads_game && called) _game.logic = std::move(*called);
                    return;
                }
                open.back().called = std::move(called);
                continue;
            }
            Level& level = open.back();
            const auto integer_into = [&](std::optional<int>& number) {
                decode_leaf(level.is_sound, [&](std::string_view text) { number = integer(text); });
            };
            switch (level.keys.place(key())) {
                case 1: integer_into(level.story_id); break;
                case 2: integer_into(level.pos); break;
                case 3:
                    decode_leaf(level.is_sound,
                                [&](std::string_view text) { level.is_have_sub = integer(text); });
                    break;
                case 4:
                    if (opens_node()) {
                        open.emplace_back();
                    } else {
                        level.called.reset();
                    }
                    break;
                case 5: read_indent_stack(level); break;
                default: skip(); break;
            }
        }
    }

    // Innermost first.
    std::optional<CallStack> finish(Level level) const {
        if (!_reads_game || !level.is_sound || !level.story_id || !level.pos || *level.pos < 0)
            return std::nullopt;
        CallStack logic;
        if (level.is_have_sub == 1) {
            if (!level.called) return std::nullopt;
            logic = std::move(*level.called);
        }
        if (logic.size() > kMaxCallDepth) return std::nullopt;
        logic.push_back(
            {.story_id = *level.story_id, .pos = *level.pos, .indent_stack = std::move(level.indent_stack)});
        return logic;
    }

    // Entries beyond the "length" are passed over, and so is one that it counts but the node lacks.
    void read_indent_stack(Level& level) {
        if (!opens_node()) return;
        std::optional<int> length = 0;
        std::size_t members = 0;
        EntryNumbers numbers;
        // The records in the order read, and the number of each.
        IndentStack& records = level.indent_stack;
        std::vector<std::uint32_t> places;
        std::vector<std::size_t> damaged;
        KnownKeys<1> keys({"length"});
        for (; next_key(); ++members) {
            const std::string_view name = key();
            if (keys.place(name) == 0) {
                decode_leaf(level.is_sound, [&](std::string_view text) { length = integer(text); });
                continue;
            }
            const auto number = entry_number(name);
            if (!number) {
                skip();
                continue;
            }
            if (++_open_blocks > kMaxSavedBlocks) throw RefusedFrame();
            numbers.add(*number);
            if (!level.is_sound) {
                skip();
                continue;
            }
            bool is_sound = true;
            decode_leaf(is_sound, [&](std::string_view text) {
                if (auto record = read_indent_record(text)) {
                    records.push_back(std::move(*record));
                    places.push_back(static_cast<std::uint32_t>(*number));
                }
            });
            if (!is_sound) damaged.push_back(*number);
        }
        numbers.check();
        if (!_reads_game || !level.is_sound) return;
        const auto counted = [&](std::size_t number) { return std::cmp_less(number, *length); };
        if (std::cmp_greater(*length, members) || std::ranges::any_of(damaged, counted)) {
            level.is_sound = false;
            records.clear();
            return;
        }
        // As the player writes them, the records are already in order.
        if (!std::ranges::is_sorted(places)) {
            std::vector<std::size_t> order(records.size());
            for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
            std::ranges::stable_sort(order, {}, [&](std::size_t i) { return places[i]; });
            IndentStack sorted;
            sorted.reserve(records.size());
            std::vector<std::uint32_t> sorted_places;
            sorted_places.reserve(records.size());
            for (const std::size_t i : order) {
                sorted.push_back(std::move(records[i]));
                sorted_places.push_back(places[i]);
            }
            records = std::move(sorted);
            places = std::move(sorted_places);
        }
        const auto first_beyond = std::ranges::find_if_not(places, counted);
        records.erase(records.begin() + (first_beyond - places.begin()), records.end());
    }

    void read_canvas() {
        if (!opens_node()) {
            _is_sound = false;
            return;
        }
        ScreenState& canvas = _game.canvas;
        KnownKeys<5> keys({"FloatStatus", "WeatherType", "Layers", "CuiIndex", "Message"});
        while (next_key()) {
            switch (keys.place(key())) {
                case 0:
                    decode_leaf(_is_sound, [&](std::string_view text) {
                        canvas.float_buttons_shown = integer(text) > 0;
                    });
                    break;
                case 1:
                    decode_leaf(_is_sound,
                                [&](std::string_view text) { canvas.weather_type = integer(text); });
                    break;
                case 2:
                    _has_layers = true;
                    decode_leaf(_is_sound, [&](std::string_view text) { canvas.layers = read_layers(text); });
                    break;
                case 3:
                    decode_leaf(_is_sound, [&](std::string_view text) { _game.cui_index = integer(text); });
                    break;
                case 4:
                    decode_leaf(
                        _is_sound, [&](std::string_view text) { _game.message = read_message(text); }, "");
                    break;
                default: skip(); break;
            }
        }
    }

    void read_music() {
        if (!opens_node()) return;
        KnownKeys<2> keys({"BGM", "BGS"});
        while (next_key()) {
            if (keys.place(key()) == 0) {
                decode_leaf(_is_sound, [&](std::string_view text) { _game.bgm = text; });
            } else {
                skip();
            }
        }
    }

    // A load only goes on with the list, so one that does not read is empty. One that is longer than any that
    // the player keeps is refused.
    void read_replay() {
        if (!opens_node()) return;
        std::optional<int> length = 0;
        std::size_t entries = 0;
        std::array<std::optional<std::string>, SavedGame::kMaxReplayEntries> texts;  // none for a node
        EntryNumbers numbers;
        KnownKeys<1> keys({"length"});
        while (next_key()) {
            const std::string_view name = key();
            if (keys.place(name) == 0) {
                const auto text = leaf(kMaxNumberBytes);
                length = text ? Utils::ParseInt(*text) : std::nullopt;
                if (length > static_cast<int>(SavedGame::kMaxReplayEntries)) throw RefusedFrame();
                continue;
            }
            const auto number = entry_number(name);
            if (!number) {
                skip();
                continue;
            }
            if (++entries > SavedGame::kMaxReplayEntries) throw RefusedFrame();
            numbers.add(*number);
            if (*number >= texts.size() || !decodes()) {
                skip();
                continue;
            }
            if (const auto text = leaf_prefix(SavedGame::kMaxReplayEntryBytes))
                texts[*number] = std::string(*text);
        }
        numbers.check();
        if (!decodes() || !length || std::cmp_greater(*length, entries + 1)) return;
        for (int i = 0; i < *length; ++i) {
            if (!texts[static_cast<std::size_t>(i)]) return;
        }
        for (int i = 0; i < *length; ++i)
            _game.replay.push_back(std::move(*texts[static_cast<std::size_t>(i)]));
    }

    JsonReader _json;
    bool _reads_game;
    std::size_t _name_characters;
    SavedGame _game;
    bool _is_sound = true;
    bool _has_tables = false;
    bool _has_layers = false;
    // A story would need a million events, each within the one before. Restoring costs several times what the
    // text of a block takes.
    static constexpr std::size_t kMaxSavedBlocks = 1'000'000;
    std::size_t _open_blocks = 0;  // in the stories that the frame holds
};

}  // namespace

std::optional<SaveHeader> SaveHeader::read(std::string_view frame, std::size_t name_characters) {
    try {
        FrameReader reader(frame, /*reads_game=*/false, name_characters);
        reader.read();
        return std::move(reader.header());
    } catch (const RefusedFrame&) {
        return std::nullopt;
    }
}

std::string SavedGame::to_frame() const {
    std::string text;
    // Reserved at its largest: each byte of a text may be written as three, and each number takes twelve.
    std::size_t string_bytes = 0;
    for (const auto& entry : strings) string_bytes += 3 * entry.second.size() + 8;
    for (const std::string& entry : replay) string_bytes += entry.size() + 8;
    text.reserve(variables.size() * 24 + string_bytes + (std::size_t{64} << 10));

    const auto seconds = header.save_time.value_or(std::chrono::local_seconds{}).time_since_epoch().count();
    JsonWriter writer(text);
    writer.open_object();
    writer.open_object("Header");
    writer.member("Platform", Platform::operating_system());
    writer.member("Version", "1.0");
    writer.member("Name", "ZoAvg");
    writer.member("StoryName", header.story_name);
    writer.member("SaveTime", std::to_string(seconds));
    writer.close_object();
    writer.open_object("SystemDefine");
    writer.member_written("Vars", [&](std::string& line) { append_pair_list(line, variables); });
    writer.member_written("String", [&](std::string& line) { append_pair_list(line, strings); });
    writer.close_object();
    write_logic(writer, logic);
    writer.open_object("Canvas");
    writer.member("FloatStatus", flag_text(canvas.float_buttons_shown));
    writer.member("WeatherType", std::to_string(canvas.weather_type));
    writer.member("Layers", layer_string(canvas.layers));
    writer.member("CuiIndex", std::to_string(cui_index));
    writer.member("Message", message_text(message));
    writer.close_object();
    writer.open_object("Music");
    writer.member("BGM", bgm);
    writer.member("BGS", "");
    writer.close_object();
    write_list(writer, "RePlay", replay, [](const std::string& entry) -> std::string_view { return entry; });
    writer.close_object();
    text += '\n';
    return text;
}

std::optional<SavedGame> SavedGame::read(std::string_view frame, std::size_t name_characters) {
    try {
        FrameReader reader(frame, /*reads_game=*/true, name_characters);
        reader.read();
        return reader.take_game();
    } catch (const RefusedFrame&) {
        return std::nullopt;
    }
}

}  // namespace avg
