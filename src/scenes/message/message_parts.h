#pragma once

#include <array>
#include <optional>
#include <string>

#include "gamedata/events/event_fields.h"
#include "gamedata/system/layouts.h"
#include "presentation/z_sprite.h"

namespace avg {

// The six sprites of one message box. They start hidden.
class MessageParts {
public:
    // Box 0 is the usual one; a higher index draws over a lower one.
    explicit MessageParts(int index);

    // Places and shows what the message asks for, and draws the speaker's name. The text is left to be typed.
    void arrange(const MessageFields& message, const std::string& speaker);

    // show() brings back what the last hide() took away.
    void hide();
    void show();
    void set_alpha(float alpha);

    const ZSprite& box() const { return _msg_back; }
    ZSprite& text_surface() { return _msg; }
    // How far a face at the left edge pushes the text aside.
    int face_ofs_x() const { return _face_ofs_x; }

private:
    static constexpr std::size_t kCount = 6;

    std::array<ZSprite*, kCount> sprites();
    void set_position(int message_pos);
    void place_box(Vec2 position);
    void draw_name(const std::string& speaker, Color color);
    void show_face(const MessageFields& message);

    const UIMessageBox& _ui_msg;
    int _index;
    ZSprite _msg_back;
    ZSprite _msg;
    ZSprite _name_back;
    ZSprite _name;
    ZSprite _face_border;
    ZSprite _face;
    int _face_ofs_x = 0;
    std::optional<std::array<bool, kCount>> _backup_visible;
};

}  // namespace avg
