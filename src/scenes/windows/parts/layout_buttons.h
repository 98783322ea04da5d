#pragma once

#include <deque>
#include <optional>

#include "core/support/z_array_list.h"
#include "scenes/windows/parts/layout_button.h"

namespace avg {

// The buttons of the title or of the game menu, each of which acts by its place in the layout's list. An
// entry that lacks a picture's name keeps its place, but gets no button.
class LayoutButtons {
public:
    LayoutButtons(const ZArrayList<UIButton>& layouts, HitTest hit_test, const Viewport* viewport);

    // Answers the place, from 0, of the button that was clicked.
    std::optional<int> update();
    // Takes the highlight off a button that is not going to see its release.
    void cancel_select();

private:
    std::deque<LayoutButton> _sp_buttons;
};

}  // namespace avg
