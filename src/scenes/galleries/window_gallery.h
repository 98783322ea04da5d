#pragma once

#include <optional>
#include <string>

#include "scenes/windows/parts/layout_button.h"
#include "scenes/windows/parts/scrolling_grid.h"
#include "scenes/windows/system_window.h"

namespace avg {

// What the two galleries share: a grid of entries, and a description that follows the pointer.
class WindowGallery : public SystemWindow {
public:
    void update() override;
    void close() override;

protected:
    WindowGallery(const auto& layout, int count, const ButtonImages& images)
        : SystemWindow(layout.back_image),
          _btn_close(layout.btn_close, HitTest::OpaquePixels, viewport()),
          _grid(add_content_viewport(layout.vp), layout) {
        add_entries(count, images);
    }

    std::deque<SpriteButton>& entries() { return _grid.buttons(); }

    // A gallery that never adds a description shows none.
    void add_description(const Viewport* viewport, Vec2 position);
    // Null hides it.
    void show_description(const std::string* desc);

private:
    // The pointer has come to another entry.
    virtual void point_at_entry(int index) = 0;
    virtual void click_entry(int index) = 0;

    void add_entries(int count, const ButtonImages& images);

    LayoutButton _btn_close;
    ScrollingGrid _grid;
    std::optional<ZSprite> _sp_desc;
    std::optional<int> _curr_index;
};

}  // namespace avg
