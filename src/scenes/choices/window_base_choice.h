#pragma once

#include <deque>
#include <optional>
#include <string>

#include "presentation/widgets/bars/status_bar.h"
#include "presentation/widgets/sprite_button.h"

namespace avg {

// A choice: its buttons, its countdown and its answer. It waits from a setup that offers a button or starts a
// countdown until one of them ends it.
class WindowBaseChoice {
public:
    // Replaces the countdown; below one tick there is none.
    void setup_timebar(int frames, const std::string& bar01, const std::string& bar02, int tx, int ty);

    bool IsFinish() const { return _btn_list.empty() && !_time_bar; }
    // The value of the button that ended the last choice; nothing when its time ran out.
    std::optional<int> result() const { return _choice_index; }

    void update();
    void user_load() { finish(std::nullopt); }

protected:
    WindowBaseChoice() = default;
    ~WindowBaseChoice() = default;

    SpriteButton& add_button(const ButtonImages& images, int value, Vec2 position, int z);

private:
    void finish(std::optional<int> choice_index);

    std::deque<SpriteButton> _btn_list;  // the latest first, as it wins where buttons overlap
    std::optional<StatusBar> _time_bar;
    int _curframe = 0;
    int _maxframe = 0;
    std::optional<int> _choice_index;
};

}  // namespace avg
