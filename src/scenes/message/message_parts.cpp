/*
 * Places and shows the sprites of one message box: its back, text, name plate, name, face and face
 * border. arrange() first places the box by edge, then sets pictures and visibility, and lets an
 * explicit position override the edge at the end. The box's index decides its depth and which edge
 * it takes. hide() and show() save and restore only the visible flags, so pictures and drawn text
 * survive.
 */
#include "scenes/message/message_parts.h"

#include <algorithm>
#include <utility>

#include "core/modules/module_mgr.h"
#include "core/support/numbers.h"
#include "core/support/z_debug.h"
#include "gamedata/data_game.h"
#include "presentation/design_area.h"
#include "presentation/language/z_language.h"
#include "presentation/text/system_font.h"
#include "presentation/widgets/button_images.h"
#include "presentation/z_order.h"

namespace avg {

namespace {

enum MessagePos { kTop = 0, kMiddle = 1, kBottom = 2 };
constexpr int kFaceAtRight = 1;

// A missing box still has to keep a few lines of text on the screen.
BitmapPtr usual_box_picture(const UIWinMessage& layout) {
    return or_blank(ModuleMgr::Cache().ui(layout.back_image.name),
                    {design_size().width, design_size().height / 3});
}

// The next message is placed for this picture, so a missing one has the size of the usual one.
BitmapPtr box_picture(const UIWinMessage& layout, const MessageFields& message) {
    const BitmapPtr usual = usual_box_picture(layout);
    return message.show_EX_msg_back ? or_blank(ModuleMgr::Cache().ui(message.EX_msg_back), usual->size())
                                    : usual;
}

BitmapPtr name_box_picture(const std::string& name) {
    return or_blank(ModuleMgr::Cache().ui(name), {240, 48});
}

}  // namespace

MessageParts::MessageParts(int index)
    : _ui_msg(DataGame::Instance().system.ui_msg),
      _index(index),
      _msg_back(nullptr, usual_box_picture(_ui_msg.win_message)),
      _msg(nullptr, std::make_shared<Bitmap>(design_size(), system_font())),
      _name_back(nullptr, name_box_picture(_ui_msg.win_name.back_image.name)),
      _name(nullptr, std::make_shared<Bitmap>(_name_back.bitmap()->size(), system_font())) {
    if (_ui_msg.face_style == 1) {
        _face_border.set_bitmap(ModuleMgr::Cache().ui(_ui_msg.win_message.face_border_image.name));
    }
    const auto stack = [index](ZSprite& sprite, int offset, double per_box) {
        // Box 0 has its back at offset 0 and its text at 1, box 1 at 2 and 3, so box 1 covers box
        // 0. per_box is a double, so that a huge index cannot overflow before the clamp.
        sprite.set_z(clamp_to_int(ZOrder::kMessage + offset + per_box * index));
        sprite.set_visible(false);
    };
    stack(_msg_back, 0, 2);
    stack(_msg, 1, 2);
    stack(_name_back, 20, 2);
    stack(_name, 21, 2);
    stack(_face_border, 45, 3);
    stack(_face, 46, 3);
    // Gives the box a height to keep in case its first message names an unknown position.
    set_position(kBottom);
}

void MessageParts::arrange(const MessageFields& message, const std::string& speaker) {
    const UIWinMessage& layout = _ui_msg.win_message;
    // An earlier set_alpha may have left the sprites faded.
    set_alpha(1);
    // The box is placed for the picture that it has now, not for the one that it is about to get.
    set_position(message.message_pos);
    _msg_back.set_visible(message.show_msg_back);
    _msg_back.set_bitmap(box_picture(layout, message));
    _msg.set_visible(message.message.has_value());
    // The plate needs both a name and a visible box, while the name alone is shown even without
    // the box's back.
    _name_back.set_visible(message.show_msg_back && message.name_text);
    _name.set_visible(message.name_text.has_value());
    if (message.name_text) draw_name(speaker, message.name_color);
    show_face(message);

    // Must come after set_position, whose placing it replaces. It moves box, text and name; the
    // face border keeps the height that it got there.
    if (message.show_EX_pos) {
        place_box(point_at(message.ex_X, message.ex_Y));
        ZDebug::Log("高级显示文本，坐标输入为 X:{} Y:{} textX:{} textY:{}", message.ex_X, message.ex_Y,
                    layout.text_x, layout.text_y);
    }
}

void MessageParts::hide() {
    std::ranges::transform(sprites(), _backup_visible.emplace().begin(), &ZSprite::visible);
    for (ZSprite* const sprite : sprites()) sprite->set_visible(false);
}

void MessageParts::show() {
    // Emptying the backup makes a show() without a hide() before it change nothing. The flags are
    // matched to the sprites by their order in sprites(), so both methods depend on that order.
    const auto backup = std::exchange(_backup_visible, std::nullopt);
    for (std::size_t part = 0; backup && part < kCount; ++part) sprites()[part]->set_visible((*backup)[part]);
}

void MessageParts::set_alpha(float alpha) {
    for (ZSprite* const sprite : sprites()) sprite->set_alpha(alpha);
}

std::array<ZSprite*, MessageParts::kCount> MessageParts::sprites() {
    return {&_msg_back, &_msg, &_name_back, &_name, &_face_border, &_face};
}

// Box 1 takes the opposite edge, so that it leaves the usual box in view.
void MessageParts::set_position(int message_pos) {
    const UIWinMessage& layout = _ui_msg.win_message;
    // With a screen 720 high, a box 200 high and a back_y of 10, spare is 520: the top place is
    // 10, the middle 260 and the bottom 510.
    const float spare = to_float(design_size().height - _msg_back.bitmap()->height());
    // An unknown position keeps the current height, though x still returns to the layout's back_x.
    float y = _msg_back.y();
    if (message_pos == kMiddle) {
        y = spare / 2;
    } else if (message_pos == kTop || message_pos == kBottom) {
        // The second comparison flips the edge for box 1: asked for kTop, box 0 gets true and
        // stays at the top, while box 1 gets false and goes to the bottom. In the middle there is
        // no such flip.
        const bool at_top = (message_pos == kTop) != (_index == 1);
        y = at_top ? to_float(layout.back_y) : spare - to_float(layout.back_y);
    }
    place_box({to_float(layout.back_x), y});
    _face_border.set_y(y + to_float(layout.face_border_y));
}

// The text and the name plate are placed relative to the box, and the name relative to its plate,
// so they all have to be set again whenever the box moves.
void MessageParts::place_box(Vec2 position) {
    const UIWinName& name = _ui_msg.win_name;
    _msg_back.set_position(position);
    _msg.set_position(position + point_at(_ui_msg.win_message.text_x, _ui_msg.win_message.text_y));
    _name_back.set_position(position + point_at(name.back_x, name.back_y));
    // A centred name needs no offset, as draw_name centres it on a surface made in the size of the
    // plate.
    _name.set_position(_name_back.position() +
                       (name.is_center ? Vec2{} : point_at(name.text_x, name.text_y)));
}

void MessageParts::draw_name(const std::string& speaker, Color color) {
    const std::string text = ZLanguage::Convert(speaker);
    Bitmap& surface = *_name.bitmap();
    // The surface is kept from message to message, so the former name has to go first.
    surface.clear();
    surface.font.color = color;
    if (_ui_msg.win_name.is_center) {
        surface.draw_text_normal(0, 0, surface.width(), surface.height(), text, TextAlign::Center);
    } else {
        surface.draw_text_normal(0, 0, surface.width(), surface.text_height(text), text);
    }
}

void MessageParts::show_face(const MessageFields& message) {
    // A face is shown only along with a text. The offset is zeroed before the early return, or a
    // message without a face would keep the indent of the last one.
    const bool has_face = message.message && message.face_name;
    _face.set_visible(has_face);
    _face_border.set_visible(has_face);
    _face_ofs_x = 0;
    if (!has_face) return;

    // A missing picture counts as 64 by 64, so at the left edge it still pushes the text aside by
    // 64.
    _face.set_bitmap(or_blank(ModuleMgr::Cache().face(*message.face_name), {64, 64}));
    const auto [width, height] = _face.bitmap()->size();
    const bool at_right = message.face_pos == kFaceAtRight;
    _face.set_position(point_at(at_right ? design_size().width - width : 0, design_size().height - height));
    if (!at_right) _face_ofs_x = width;
}

}  // namespace avg
