#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "core/support/z_array_list.h"
#include "scenes/windows/system_window.h"

namespace avg {

// The text log: the latest messages, to be read back line by line.
class WindowPlayback final : public SystemWindow {
public:
    explicit WindowPlayback(const UIReplay& layout);

    // Shows the newest lines.
    void open() override;
    void update() override;

    // The replay list, which every save holds: the text, the speaker and a blank for each recent message.
    void add_replay(std::string ra, std::string rb);
    std::vector<std::string> play_text() const { return {_replay_arr.begin(), _replay_arr.end()}; }
    // After a load, the list that was saved, whose last `shown_again` messages the load shows once more. Of a
    // frame that does not say, the last two may be.
    void set_play_text(const std::vector<std::string>& entries, std::optional<int> shown_again);
    // Those of them that the story has yet to reach.
    int messages_yet_shown_again() const { return _shown_again; }

private:
    int last_start_line() const;
    void draw_page();

    SimpleButton _btn_close;
    ZSprite _sp_draw;
    ZArrayList<std::string> _text;
    int _max_number = 0;  // of whole lines on a page
    int _start_line = 0;
    std::deque<std::string> _replay_arr;
    // Of the last messages of a list taken from a save, those that the load is yet to show again. They are
    // not noted twice.
    int _shown_again = 0;
    // Of an older save's list, those of which the first message after the load may be one.
    int _maybe_shown_again = 0;
};

}  // namespace avg
