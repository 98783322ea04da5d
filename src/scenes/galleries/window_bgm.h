#pragma once

#include "scenes/galleries/window_gallery.h"

namespace avg {

// The music gallery. Its labels are drawn once, so a piece that is unlocked later stays nameless until the
// window is built again. It plays straight on the music channel, so the story's own music is not touched.
class WindowBGM final : public WindowGallery {
public:
    explicit WindowBGM(const UIBGM& layout);

    void open() override;
    void close() override;
    // Since it was opened: a piece was played, or the music faded out.
    bool has_played() const { return _has_played; }

private:
    void point_at_entry(int index) override;
    void click_entry(int index) override;

    // Null while it is locked.
    const ItemBGM* unlocked(int index) const;

    const UIBGM& _ui_bgm;
    ZSprite _sp_cover;
    bool _has_played = false;
};

}  // namespace avg
