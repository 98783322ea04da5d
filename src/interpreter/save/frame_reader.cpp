/*
 * Walks the text of a frame once, front to back, and fills a SavedGame. read() hands each node of
 * the root to its own reader, which loops over the keys it knows and must consume one value for
 * each before it asks for the next. Leaves of the game mostly go through decode_leaf, which lowers
 * a flag instead of throwing, so the walk goes on and the shape of the rest is still checked,
 * while later leaves under that flag are skipped undecoded. The flags and the nodes found decide
 * at the end whether take_game() has anything to give.
 */
#include "interpreter/save/frame_reader.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "core/support/z_debug.h"
#include "interpreter/save/frame_leaves.h"
#include "platform/support/json_list.h"
#include "platform/support/known_keys.h"

namespace avg {
namespace {

// The longest key that the format has.
constexpr std::size_t kMaxKeyBytes = 16;
// Of any leaf but the tables'.
constexpr std::size_t kMaxLeafBytes = SavedGame::kMaxOtherBytes;

// A story would need a million events, each within the one before, or a million options in its choices.
// Restoring costs several times what the text of a block or a target takes.
constexpr std::size_t kMaxSavedBlocks = 1'000'000;
constexpr std::size_t kMaxChoiceTargets = 1'000'000;

enum class FrameKey { Header, SystemDefine, Logic, Canvas, Music, RePlay };
enum class HeaderKey { Platform, Version, Name, StoryName, SaveTime };
enum class TablesKey { Vars, String };
enum class LogicKey { Depth, StoryId, Pos, IsHaveSub, Substory, IndentStack };
enum class CanvasKey { FloatStatus, WeatherType, Layers, CuiIndex, Message };
enum class MusicKey { Bgm, Bgs };

// Unwraps what a table's text read to. A list that is not whole throws, which decode_leaf turns
// into a lost game, while pairs with a foreign index are merely logged.
template <typename Value>
TableEntries<Value> whole(PairList<Value> list) {
    if (!list.is_whole) throw DamagedLeaf();
    if (list.foreign > 0)
        ZDebug::Log("The save names {} variables or strings that no game has; they are passed over.",
                    list.foreign);
    // A plain return of a parameter's member would copy the table, so the move is spelt out.
    return std::move(list.entries);
}

}  // namespace

// One called story, as far as it has been read.
struct FrameReader::Level {
    // Kept for each level, since the reading of a caller's keys is broken off for its Substory and
    // taken up again afterwards.
    KnownKeys<LogicKey, 6> keys{{{{"Depth", LogicKey::Depth},
                                  {"StoryId", LogicKey::StoryId},
                                  {"Pos", LogicKey::Pos},
                                  {"IsHaveSub", LogicKey::IsHaveSub},
                                  {"Substory", LogicKey::Substory},
                                  {"IndentStack", LogicKey::IndentStack}}}};
    // Still empty at the end when the key was missing, and then finish() refuses the story.
    std::optional<int> story_id;
    std::optional<int> pos;
    int is_have_sub = 0;
    // Apart from _is_whole, because damage in a called story matters only if its caller's
    // IsHaveSub is 1.
    bool is_whole = true;
    IndentStack indent_stack;
    std::optional<CallStack> called;  // innermost first; nothing when it cannot be restored
};

void FrameReader::read() {
    _json.open_root();
    KnownKeys<FrameKey, 6> keys({{{"Header", FrameKey::Header},
                                  {"SystemDefine", FrameKey::SystemDefine},
                                  {"Logic", FrameKey::Logic},
                                  {"Canvas", FrameKey::Canvas},
                                  {"Music", FrameKey::Music},
                                  {"RePlay", FrameKey::RePlay}}});
    while (const auto key = keys.next(_json, kMaxKeyBytes)) {
        switch (*key) {
            case FrameKey::Header: read_header(); break;
            case FrameKey::SystemDefine: read_tables(); break;
            case FrameKey::Logic: read_logic(); break;
            case FrameKey::Canvas: read_canvas(); break;
            case FrameKey::Music: read_music(); break;
            case FrameKey::RePlay: read_replay(); break;
        }
    }
    _json.close_root();
    // Logic needs no flag of its own: a story that cannot be restored leaves it empty, which
    // counts as missing. It also stays empty when the game was not asked for, so take_game() then
    // gives nothing even for a good frame. Header, Music and RePlay may be absent.
    _is_whole = _is_whole && _has_tables && !_game.logic.empty() && _has_layers;
}

// Moves the game out together with its header, so header() has to be used before this, and a
// second call gives no usable game.
std::optional<SavedGame> FrameReader::take_game() {
    if (!_is_whole) return std::nullopt;
    return std::move(_game);
}

template <typename Decode>
void FrameReader::decode_leaf(bool& is_whole, std::size_t max_bytes, Decode decode) {
    // The value is skipped rather than left, as the pass has to stand behind it before the next
    // key.
    if (!_reads_game || !is_whole) return _json.skip();
    const auto text = _json.leaf(max_bytes);
    try {
        // A node or an overlong text takes the same way out as a leaf that fails to decode.
        if (!text) throw DamagedLeaf();
        decode(*text);
    } catch (const DamagedLeaf&) {
        is_whole = false;
    }
}

void FrameReader::read_header() {
    if (!_json.opens_object()) return;
    KnownKeys<HeaderKey, 5> keys({{{"Platform", HeaderKey::Platform},
                                   {"Version", HeaderKey::Version},
                                   {"Name", HeaderKey::Name},
                                   {"StoryName", HeaderKey::StoryName},
                                   {"SaveTime", HeaderKey::SaveTime}}});
    // Nothing in this loop touches _is_whole: a header that does not read costs a name or a time,
    // not the game.
    while (const auto key = keys.next(_json, kMaxKeyBytes)) {
        if (key == HeaderKey::StoryName) {
            header().story_name = _json.leaf_prefix(SaveHeader::kMaxStoryNameBytes).value_or("");
        } else if (key == HeaderKey::SaveTime) {
            const auto time = _json.leaf(JsonMembers::kMaxNumberBytes);
            header().save_time = time ? read_save_time(*time) : std::nullopt;
        } else {
            _json.skip();
        }
    }
}

void FrameReader::read_tables() {
    if (!_json.opens_object()) {
        _is_whole = false;
        return;
    }
    // Set once the object opens, so a missing Vars or String leaves that table empty and the game
    // whole.
    _has_tables = true;
    KnownKeys<TablesKey, 2> keys({{{"Vars", TablesKey::Vars}, {"String", TablesKey::String}}});
    while (const auto key = keys.next(_json, kMaxKeyBytes)) {
        if (key == TablesKey::Vars) {
            decode_leaf(_is_whole, longest_number_list(NumberedTable<int>::kMaxIndex),
                        [&](std::string_view text) { _game.variables = whole(read_number_pairs(text)); });
        } else if (key == TablesKey::String) {
            decode_leaf(_is_whole,
                        longest_text_list(NumberedTable<std::string>::kMaxIndex, GameStrings::kMaxTotalBytes),
                        [&](std::string_view text) { _game.strings = whole(read_text_pairs(text)); });
        }
    }
}

// Each called story is a node within its caller's, so that a frame nests as deep as its calls.
void FrameReader::read_logic() {
    if (!_json.opens_object()) {
        _is_whole = false;
        return;
    }
    // The open stories, innermost last. They are kept here instead of on the call stack, so deep
    // nesting in the text causes no deep recursion.
    std::vector<Level> open(1);
    for (;;) {
        const auto key = open.back().keys.next(_json, kMaxKeyBytes);
        if (!key) {
            // The innermost story is finished first and handed to its caller, which adds itself
            // behind it. For a main story M that calls A, which calls B, the lists are [B], [B, A]
            // and [B, A, M]; the last is reversed into the order of a CallStack.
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
        // Taken anew in each round and not used after emplace_back, which may move the levels.
        Level& level = open.back();
        const auto integer_into = [&](auto& number) {
            decode_leaf(level.is_whole, kMaxLeafBytes,
                        [&](std::string_view text) { number = read_integer(text); });
        };
        switch (*key) {
            case LogicKey::Depth: _json.skip(); break;
            case LogicKey::StoryId: integer_into(level.story_id); break;
            case LogicKey::Pos: integer_into(level.pos); break;
            case LogicKey::IsHaveSub: integer_into(level.is_have_sub); break;
            case LogicKey::Substory:
                if (_json.opens_object()) {
                    // Its keys are read from the next round on; the caller's go on once it is
                    // finished.
                    open.emplace_back();
                } else {
                    level.called.reset();
                }
                break;
            case LogicKey::IndentStack: read_indent_stack(level); break;
        }
    }
}

// Innermost first.
std::optional<CallStack> FrameReader::finish(Level level) const {
    if (!_reads_game || !level.is_whole || !level.story_id || !level.pos || *level.pos < 0)
        return std::nullopt;
    CallStack logic;
    // With any other value a Substory is ignored, whether it could be restored or not.
    if (level.is_have_sub == 1) {
        if (!level.called) return std::nullopt;
        logic = std::move(*level.called);
    }
    // Counts the stories below this one. A main story above 1000 nested calls passes and makes a
    // stack of 1001; one call more is refused.
    if (logic.size() > kMaxCallDepth) return std::nullopt;
    logic.push_back(
        {.story_id = *level.story_id, .pos = *level.pos, .indent_stack = std::move(level.indent_stack)});
    return logic;
}

// Entries beyond the "length" are passed over.
void FrameReader::read_indent_stack(Level& level) {
    // A value that is no object leaves the story without open blocks and is not damage.
    if (!_json.opens_object()) return;
    // Of each entry in the order read: the place of its record, kNoRecord for one of an unknown kind, or
    // kDamaged for one that does not read.
    constexpr std::int32_t kNoRecord = -1;
    constexpr std::int32_t kDamaged = -2;
    std::vector<std::int32_t> record_of;
    IndentStack& records = level.indent_stack;  // in the order read
    // The limit is shared by the stories of the frame, so this list gets what those read earlier
    // have left.
    JsonList list(kMaxSavedBlocks - _open_blocks);
    list.read(_json, [&](std::size_t) {
        if (!_reads_game || !level.is_whole) return _json.skip();
        // A flag for this entry alone: it may lie beyond the length, where damage does no harm, so
        // the story is not judged yet.
        bool is_whole = true;
        std::int32_t place = kNoRecord;
        decode_leaf(is_whole, kMaxLeafBytes, [&](std::string_view text) {
            auto record = read_indent_record(text, kMaxChoiceTargets - _choice_targets);
            // The place stays kNoRecord and the entry counts as read, so an unknown kind is
            // dropped without losing the story.
            if (!record) return;
            if (const auto* const block = std::get_if<BranchInfo>(&*record))
                _choice_targets += block->choice_jump_index.size();
            place = static_cast<std::int32_t>(records.size());
            records.push_back(std::move(*record));
        });
        // level.is_whole does not change while the list is read, so each entry gets its place here
        // or none does. In the latter case the return below keeps the empty record_of from being
        // indexed.
        record_of.push_back(is_whole ? place : kDamaged);
    });
    _open_blocks += list.entries();
    if (!_reads_game || !level.is_whole) return;

    // The records of the entries that the list counts, by number.
    std::vector<std::int32_t> counted;
    level.is_whole = list.is_whole();
    list.for_each_counted([&](std::size_t entry) {
        const std::int32_t place = record_of[entry];
        if (place == kDamaged) level.is_whole = false;
        if (place >= 0) counted.push_back(place);
    });
    if (!level.is_whole) {
        records.clear();
        return;
    }
    // As the player writes them, they are in order already, and only those beyond the length go.
    std::int32_t next = 0;
    // Places 0, 1, 2 with a length of 2 give counted 0, 1, and the third record is cut off in
    // place. If entry "1" stood before "0" in the text, counted is 1, 0 and the records are moved
    // into a new stack below.
    if (std::ranges::all_of(counted, [&](std::int32_t place) { return place == next++; })) {
        records.erase(records.begin() + std::ssize(counted), records.end());
        return;
    }
    IndentStack ordered;
    ordered.reserve(counted.size());
    for (const std::int32_t place : counted)
        ordered.push_back(std::move(records[static_cast<std::size_t>(place)]));
    records = std::move(ordered);
}

void FrameReader::read_canvas() {
    if (!_json.opens_object()) {
        _is_whole = false;
        return;
    }
    ScreenState& canvas = _game.canvas;
    KnownKeys<CanvasKey, 5> keys({{{"FloatStatus", CanvasKey::FloatStatus},
                                   {"WeatherType", CanvasKey::WeatherType},
                                   {"Layers", CanvasKey::Layers},
                                   {"CuiIndex", CanvasKey::CuiIndex},
                                   {"Message", CanvasKey::Message}}});
    while (const auto key = keys.next(_json, kMaxKeyBytes)) {
        switch (*key) {
            case CanvasKey::FloatStatus:
                decode_leaf(_is_whole, kMaxLeafBytes, [&](std::string_view text) {
                    canvas.float_buttons_shown = read_integer(text) > 0;
                });
                break;
            case CanvasKey::WeatherType:
                decode_leaf(_is_whole, kMaxLeafBytes,
                            [&](std::string_view text) { canvas.weather_type = read_integer(text); });
                break;
            case CanvasKey::Layers:
                // Tells only that the node was there; whether it read is up to _is_whole.
                _has_layers = true;
                decode_leaf(_is_whole, kMaxLeafBytes,
                            [&](std::string_view text) { canvas.layers = read_layers(text); });
                break;
            case CanvasKey::CuiIndex:
                decode_leaf(_is_whole, kMaxLeafBytes,
                            [&](std::string_view text) { _game.cui_index = read_integer(text); });
                break;
            case CanvasKey::Message:
                // One that does not read, also a node or a longer text, says that nothing shows.
                if (decodes()) {
                    _game.message = read_message(_json.leaf(kMaxLeafBytes).value_or(""));
                } else {
                    _json.skip();
                }
                break;
        }
    }
}

void FrameReader::read_music() {
    if (!_json.opens_object()) return;
    KnownKeys<MusicKey, 2> keys({{{"BGM", MusicKey::Bgm}, {"BGS", MusicKey::Bgs}}});
    while (const auto key = keys.next(_json, kMaxKeyBytes)) {
        if (key == MusicKey::Bgm) {
            // A missing BGM does not lose the game, but one that is a node or too long does.
            decode_leaf(_is_whole, kMaxLeafBytes, [&](std::string_view text) { _game.bgm = text; });
        } else {
            _json.skip();
        }
    }
}

// A load only goes on with the list, so one that does not read is empty. One that is longer than any that
// the player keeps is refused.
void FrameReader::read_replay() {
    if (!_json.opens_object()) return;
    // Placed by number, so the entries may come in another order than they are counted.
    std::array<std::optional<std::string>, SavedGame::kMaxReplayEntries> texts;  // none for a node
    JsonList list(SavedGame::kMaxReplayEntries);
    list.read(_json, [&](std::size_t number) {
        if (number >= texts.size() || !decodes()) return _json.skip();
        if (const auto text = _json.leaf_prefix(SavedGame::kMaxReplayEntryBytes))
            texts[number] = std::string(*text);
    });
    if (!decodes() || !list.is_whole()) return;
    // Read only after the check that the list is whole, as there may be no length otherwise.
    const std::size_t length = *list.length();
    // All or nothing: one gap below the length leaves the replay empty, so entries are moved over
    // only after this check.
    if (!std::all_of(texts.begin(), texts.begin() + static_cast<std::ptrdiff_t>(length),
                     [](const auto& text) { return text.has_value(); }))
        return;
    for (std::size_t i = 0; i < length; ++i) _game.replay.push_back(std::move(*texts[i]));
}

}  // namespace avg
