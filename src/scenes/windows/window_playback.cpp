/*
 * Keeps two separate lists. The page on screen is collected from the events in the replay's view
 * list each time the window opens, and is drawn from a start line that scrolling moves. The replay
 * list that saves hold is fed by add_replay() and put back by set_play_text(), and is not what the
 * page shows. After a load, two counters keep messages that are shown again from being added
 * twice.
 */
#include "scenes/windows/window_playback.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/input_mgr.h"
#include "gamedata/data_game.h"
#include "interpreter/save/saved_game.h"
#include "interpreter/state/game_system.h"
#include "platform/support/unicode.h"
#include "presentation/design_area.h"
#include "presentation/language/z_language.h"
#include "presentation/text/system_font.h"
#include "presentation/text/text_codes.h"

namespace avg {

namespace {

constexpr std::size_t kReplayEntries = SavedGame::kMaxReplayEntries;
constexpr std::size_t kEntriesPerMessage = 3;  // its text, its speaker and a blank

std::string cut_to_entry(std::string text) {
    text.resize(cut_to_bytes(text, SavedGame::kMaxReplayEntryBytes).size());
    return text;
}

// Parts the lines where the message window broke them: at the line-break code, and at its mark or a line feed
// written as they are.
void add_lines(std::string_view message, ZArrayList<std::string>& lines) {
    const std::string marked = TextCodes::to_marks(std::string(message), std::array{TextCodes::kLineBreak});
    constexpr std::array kBreaks{TextCodes::kLineBreak.mark, '\n'};
    std::string_view rest = marked;
    for (std::size_t end = 0;
         (end = rest.find_first_of(kBreaks.data(), 0, kBreaks.size())) != std::string_view::npos;) {
        lines.emplace_back(rest.substr(0, end));
        rest.remove_prefix(end + 1);
    }
    // What follows the last break is a line even when empty, so "a\n" gives "a" and "".
    lines.emplace_back(rest);
}

ZArrayList<std::string> collect_text() {
    ZArrayList<std::string> lines;
    for (const EventPosition position : GameSystem::Instance().replay.view_list) {
        const Event* const event = DataGame::Instance().getEvent(position);
        // A position that no longer leads to an event is passed over, without leaving a blank
        // line.
        if (!event) continue;
        const MessageFields& message = event->message();
        if (message.show_msg_back && message.name_text) lines.push_back(*message.name_text);
        if (message.message) add_lines(*message.message, lines);
        lines.emplace_back(" ");
    }
    return lines;
}

// It reaches the screen's right edge, so that only its lower edge cuts anything off.
BitmapPtr page_surface(const UIViewport& area) {
    // With the area at x 100 on a screen 800 wide, the surface is at least 700 wide, even if the
    // layout asks for less.
    const int to_edge = clamp_to_int(static_cast<double>(design_size().width) - area.x);
    return std::make_shared<Bitmap>(PixelSize{std::max(area.width, to_edge), area.height}, system_font());
}

}  // namespace

WindowPlayback::WindowPlayback(const UIReplay& layout)
    : SystemWindow(layout.back_image),
      _btn_close(viewport(), ButtonImages::of(layout.btn_close)),
      _sp_draw(&add_content_viewport(layout.vp), page_surface(layout.vp)) {
    set_up(_btn_close, layout.btn_close);
    _sp_draw.object().edit([](CanvasProperties& object) { object.clips_children = true; });
}

void WindowPlayback::open() {
    const Bitmap& page = *_sp_draw.bitmap();
    _text = collect_text();
    // A page 300 high with lines of 28 holds 10 whole lines. The lower bound of 1 keeps a line
    // height of 0 from dividing by zero.
    _max_number = std::max(page.height(), 0) / std::max(page.line_height(), 1);
    // Needs both the text and the page's line count, so it comes after them and before the
    // drawing.
    _start_line = last_start_line();
    draw_page();
    SystemWindow::open();
}

void WindowPlayback::update() {
    const InputMgr& input = InputMgr::Instance();
    _btn_close.update();
    const int line = std::clamp(_start_line + input.scroll_direction(), 0, last_start_line());
    // Redraws only when the clamped line differs, so scrolling on at either end costs nothing.
    if (std::exchange(_start_line, line) != line) draw_page();
    if (input.is_move_left() || _btn_close.is_tapped()) cancel();
}

void WindowPlayback::add_replay(std::string ra, std::string rb) {
    // Cut before the comparison below, since the entries noted earlier were cut the same way.
    ra = cut_to_entry(std::move(ra));
    rb = cut_to_entry(std::move(rb));
    // The load runs straight into those that it shows again.
    if (_shown_again > 0) {
        --_shown_again;
        return;
    }
    // An older save ran on from the message that waited, or from the one before it.
    for (int back = std::exchange(_maybe_shown_again, 0); back > 0; --back) {
        const auto entry = _replay_arr.end() - static_cast<std::ptrdiff_t>(kEntriesPerMessage) * back;
        if (entry[0] == ra && entry[1] == rb) return;
    }
    _replay_arr.insert(_replay_arr.end(), {std::move(ra), std::move(rb), " "});
    while (_replay_arr.size() > kReplayEntries) _replay_arr.pop_front();
}

void WindowPlayback::set_play_text(const std::vector<std::string>& entries, std::optional<int> shown_again) {
    // Keeps the newest entries when the save holds more than the limit.
    const std::size_t kept = std::min(entries.size(), kReplayEntries);
    _replay_arr.assign(entries.end() - static_cast<std::ptrdiff_t>(kept), entries.end());
    // Both counters are bounded by this, which keeps add_replay() from reaching back past the
    // start of the list.
    const auto whole_messages = static_cast<int>(kept / kEntriesPerMessage);
    _shown_again = shown_again ? std::clamp(*shown_again, 0, whole_messages) : 0;
    _maybe_shown_again = shown_again ? 0 : std::min(2, whole_messages);
}

int WindowPlayback::last_start_line() const {
    // With 25 lines and 10 to a page the last start is 15; a text that fits whole starts at 0.
    return std::max(_text.Count() - _max_number, 0);
}

// One line more than fits, to fill the page to its edge.
void WindowPlayback::draw_page() {
    Bitmap& page = *_sp_draw.bitmap();
    page.clear();
    for (int row = 0; row <= _max_number; ++row) {
        const std::string* const line = _text.Item(_start_line + row);
        // The text can end before the page does, and the rest then stays clear.
        if (!line) break;
        page.draw_text(0, row * page.line_height(), ZLanguage::Convert(TextCodes::replace_text(*line)));
    }
}

}  // namespace avg
