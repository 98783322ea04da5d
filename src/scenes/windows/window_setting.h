#pragma once

#include <deque>
#include <functional>
#include <string_view>

#include "presentation/widgets/bars/track_bar.h"
#include "presentation/widgets/sprite_group_box.h"
#include "scenes/windows/parts/layout_button.h"
#include "scenes/windows/system_window.h"

namespace avg {

class GameSystem;

// The settings. Every choice takes effect at once.
class WindowSetting final : public SystemWindow {
public:
    explicit WindowSetting(const UIOption& layout);
    ~WindowSetting() override;

    // Shows the settings as they are now. Swipes are off meanwhile, as dragging a slider would be one.
    void open() override;
    void update() override;
    void close() override;

    // As of the last update. What it leads to is up to the module.
    bool is_totitle_clicked() const { return visible() && _is_totitle_clicked; }

private:
    // Two check boxes, of which one is checked: the second at first.
    struct Pair {
        Pair(const Viewport* viewport, const UIButton& first, const UIButton& second,
             const std::function<void(bool is_first)>& on_choice);

        SpriteGroupBox boxes;
    };

    struct Slider {
        Slider(WindowSetting& window, const UIOption& layout, int GameSystem::*setting, std::string_view key);

        int GameSystem::*volume;
        TrackBar bar;
    };

    std::deque<Slider> make_sliders(const UIOption& layout);
    void refresh_track_bar();
    void volume_change(int GameSystem::*volume, std::string_view key, int value);

    // Where they overlap, each is drawn over those before it.
    Pair _cb_winmode;
    Pair _cb_autorun;
    LayoutButton _btn_close;
    std::deque<Slider> _sliders;
    LayoutButton _btn_totitle;
    bool _volumes_changed = false;  // since the preferences were last saved
    bool _is_totitle_clicked = false;
};

}  // namespace avg
