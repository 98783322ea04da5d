#pragma once

#include <deque>

#include "gamedata/system/layouts.h"
#include "presentation/viewport.h"
#include "presentation/widgets/simple_button.h"
#include "presentation/z_sprite.h"

namespace avg {

// One of the built-in screens, laid over the title or the story. It starts hidden. Its module opens it and
// then updates nothing else, until the window is no longer visible.
class SystemWindow {
public:
    virtual ~SystemWindow() = default;

    virtual void open() { set_visible(true); }
    virtual void update() = 0;
    virtual void close() { set_visible(false); }

    bool visible() const { return _viewports.front().visible(); }

protected:
    explicit SystemWindow(const FileName& back_image);

    // The viewport of the background, which covers the screen.
    const Viewport* viewport() const { return &_viewports.front(); }
    // Further viewports, which appear and vanish with the window.
    Viewport& add_content_viewport(const UIViewport& area);
    Viewport& add_front_viewport();

    // Puts a plain close button where its layout says, with the cursor sound.
    static void set_up(SimpleButton& button, const UIButton& layout);
    // Closes the window with the cancel sound.
    void cancel();

private:
    Viewport& add_viewport(const Rect& area, int z);
    void set_visible(bool visible);

    std::deque<Viewport> _viewports;
    ZSprite _sp_back;
};

}  // namespace avg
