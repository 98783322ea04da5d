#pragma once

#include <optional>
#include <string>

#include "scenes/galleries/window_gallery.h"

namespace avg {

// The picture gallery. A tap on an unlocked entry shows its picture until the next tap.
class WindowCG final : public WindowGallery {
public:
    explicit WindowCG(const UICG& layout);

    // The window appears with its next update.
    void open() override;
    void update() override;

    // "cg\inn.png" has the thumbnail "inn_S.png", among the system pictures.
    static std::string make_thumbnail_filename(const std::string& filename);

private:
    void point_at_entry(int index) override;
    void click_entry(int index) override;

    // Null while it is locked.
    const ItemCG* unlocked(int index) const;
    void bind_cg_cover();

    const UICG& _ui_cg;
    Viewport& _front;
    ZSprite _sp_view;
    bool _being_open = false;
    std::optional<std::string> _being_view;  // the picture that the next update shows
};

}  // namespace avg
