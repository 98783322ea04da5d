#pragma once

#include <optional>

#include "scenes/windows/parts/layout_buttons.h"
#include "scenes/windows/system_window.h"

namespace avg {

// The menu of a running game. It only tells which entry was chosen; the game module acts.
class WindowGameMenu final : public SystemWindow {
public:
    explicit WindowGameMenu(const UIGameMenu& layout)
        : SystemWindow(layout.back_image), _buttons(layout.ui_buttons, HitTest::Rectangle, viewport()) {}

    void update() override { _chosen = _buttons.update(); }
    void close() override {
        _buttons.cancel_select();
        SystemWindow::close();
    }

    // The place of the button that the last update found clicked: a UIGameMenu::Button, or one beyond them.
    std::optional<int> chosen() const { return _chosen; }

private:
    LayoutButtons _buttons;
    std::optional<int> _chosen;
};

}  // namespace avg
