/*
 * Reads one event record: code, indent and arguments, then the decoded fields and the flags. A
 * comment can turn into another command on the way, replacing code, argv and fields together. The
 * flags therefore come last, as they depend on the final code and, for TRANS_START, on its decoded
 * group.
 */
#include "gamedata/events/event.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

#include "core/support/utils.h"
#include "core/support/z_debug.h"
#include "gamedata/decoding/arguments.h"
#include "gamedata/decoding/generate_args.h"
#include "gamedata/game_data_error.h"
#include "platform/support/unicode.h"

namespace avg {
namespace {

// An argument starts with its 32-bit length, so even an empty one takes 4 bytes.
constexpr std::size_t kMinArgumentBytes = 4;
constexpr std::string_view kCommandPrefix = "@i~";

}  // namespace

void Event::parse(SimpleReader& sr) {
    code = Inst{sr.read_s32()};
    indent = sr.read_s32();
    read_arguments(sr);
    if (code == Inst::COMMENT) {
        generate_comment_args();
    } else {
        _fields = generate_args(code, argv);
    }
    set_flags();
}

// An argument that cannot be read is left out, and those behind it move up.
void Event::read_arguments(SimpleReader& sr) {
    const int argc = sr.read_count(kMinArgumentBytes);
    // The texts are gathered first so that argv can reserve its full size before the first Add.
    std::vector<std::string_view> texts;
    texts.reserve(static_cast<std::size_t>(argc));
    std::size_t text_bytes = 0;
    for (int i = 0; i < argc; ++i) {
        try {
            // A failed read throws before emplace_back runs, so neither the list nor the byte
            // count changes.
            text_bytes += texts.emplace_back(as_text(sr.read_bytes(sr.read_s32()))).size();
        } catch (const GameDataError& error) {
            ZDebug::Log("{}", error.what());
        }
    }

    argv.reserve(texts.size(), text_bytes);
    for (const std::string_view text : texts) {
        // An empty text keeps its place as nullopt, so the arguments behind it do not move.
        if (text.empty()) {
            argv.Add(std::nullopt);
        } else {
            argv.Add(to_valid_utf8(text));
        }
    }
}

// A comment "@i~code|count|argument|..." becomes that command, if it is one that decodes.
void Event::generate_comment_args() {
    const std::string_view text = argv.Item(0).value_or("");
    if (!text.starts_with(kCommandPrefix)) return;
    const auto parts = Utils::Split(text.substr(kCommandPrefix.size()), '|');
    // This check also keeps parts.size() - 2 below from wrapping around.
    if (parts.size() < 2) return;
    const auto number = Utils::ParseInt(parts[0]);
    const auto count = Utils::ParseInt(parts[1]);
    // "@i~210|1|45" has three parts and a count of 1, so it passes and becomes a WAIT of 45
    // frames. std::cmp_not_equal compares a negative count by its value instead of converting it
    // to unsigned.
    if (!number || !count || Inst{*number} == Inst::COMMENT || std::cmp_not_equal(*count, parts.size() - 2)) {
        return;
    }

    ZArgs arguments;
    for (std::size_t i = 2; i < parts.size(); ++i) arguments.Add(parts[i]);
    try {
        _fields = generate_args(Inst{*number}, arguments);
    } catch (const ArgumentError&) {
        return;
    }
    // Changed only after decoding succeeded, so on an ArgumentError the event remains a plain
    // comment.
    code = Inst{*number};
    argv = std::move(arguments);
}

void Event::set_flags() {
    using enum Inst;
    const auto is_one_of = [this](std::initializer_list<Inst> codes) {
        return std::ranges::find(codes, code) != codes.end();
    };
    const bool offers_choice = is_choice(code);
    is_frame_event =
        offers_choice || is_one_of({SHOW_TEXT, INPUT_VARIABLE, WAIT, TRANS_START, SHOW_ACTIVE_PICTURE});
    // effect() may be called for TRANS_START alone in this expression; for a code with another
    // group std::get would throw.
    is_resource_event = is_one_of({SHOW_TEXT, IMAGE_CHOICE, RETURN_TITLE, SHOW_PICTURE, SHOW_ACTIVE_PICTURE,
                                   PLAY_BGM, PLAY_SE, PLAY_VOICE, PLAY_BGS, TEXT_CHOICE_EX2}) ||
                        (code == TRANS_START && effect().vtype == 0);
    // Each code named here needs a marker in marker_of, which analyse_all dereferences unchecked
    // for branch events.
    is_branch_event = is_indent_event = offers_choice || is_one_of({IF, IF_EX, LOOP});
}

}  // namespace avg
