/*
 * Answers size and hit-test questions about a picture or blank surface, and turns drawing calls
 * into pooled canvas objects under the owner sprite. Both drawing methods get their object from
 * add_item, which places it and records it in _text_items. clear gives those objects back to the
 * pool, and leave_sprite does so when the owner lets go.
 */
#include "presentation/bitmap.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/config/builtin_assets.h"
#include "core/config/ex.h"
#include "core/support/numbers.h"
#include "core/support/z_debug.h"
#include "presentation/text/zo_text.h"
#include "presentation/z_sprite.h"

namespace avg {
namespace {

// Every call overwrites the text and size of one shared field, so a result holds for its own call
// only.
Vec2 measure(std::string_view text, int size) {
    const CanvasObject& field = Ex::Assets->TextTest;
    field.edit([&](CanvasProperties& object) {
        object.text.text = text;
        object.text.size = size;
    });
    return field.preferred_size();
}

}  // namespace

Bitmap::Bitmap(PicturePtr picture) : _bitmap_data(std::move(picture)) {
    if (_bitmap_data) {
        _size = _bitmap_data->size();
    } else {
        ZDebug::Log("++++++++++++++++++++++");
    }
}

Bitmap::Bitmap(PixelSize size, ZFont text_font)
    : font(text_font), _bitmap_data(Ex::Assets->alphaSprite), _size(size), _is_blank(true) {}

BitmapPtr Bitmap::CreatOr(BitmapPtr bit, int w, int h) {
    return bit ? std::move(bit) : std::make_shared<Bitmap>(PixelSize{w, h});
}

bool Bitmap::is_invisible(int x, int y) const {
    if (!_bitmap_data) return true;
    // This must come before the lookup: a blank surface's size is given by the caller, not taken
    // from its picture.
    if (_is_blank) return false;
    // A row is hit along its lower edge, a column along its left one.
    return _bitmap_data->at(std::clamp(x, 0, width() - 1), std::clamp(y, 1, height()) - 1).a == 0;
}

int Bitmap::text_width(std::string_view str) const {
    // A lone space counts as a quarter of a full character: 6 when that measures 24. Spaces within
    // longer text are measured with it.
    const float width = str == " " ? measure("我", font.size).x / 4 : measure(str, font.size).x;
    return clamp_to_int(std::ceil(width));
}

int Bitmap::text_height(std::string_view str) const {
    return clamp_to_int(std::ceil(measure(str, font.size).y));
}

void Bitmap::draw_text_normal(int x, int y, int w, int h, std::string_view text, TextAlign align) {
    add_item(x, y).edit([&](CanvasProperties& field) {
        field.text = {std::string(text), font.size, font.color};
        field.size = {to_float(w), to_float(h)};
        // add_item has already put the field at x, so this only adds the margin: a text 120 wide
        // in a box of 200 moves by 40.
        if (align == TextAlign::Center) field.position.x += (to_float(w) - measure(text, font.size).x) / 2;
    });
}

void Bitmap::draw_picture(int x, int y, const PicturePtr& picture, const Rect& source) {
    add_item(x, y).edit([&](CanvasProperties& piece) {
        piece.size = {source.width, source.height};
        piece.image = {.picture = picture, .source = source};
    });
}

CanvasObject Bitmap::add_item(int x, int y) {
    // Points on the right and lower edges still count as inside.
    if (!_owner_sprite || x < 0 || y < 0 || x > width() || y > height()) return {};
    if (_text_items.size() >= kMaxItems || ZoText::is_exhausted()) return {};
    const CanvasObject& item = _text_items.emplace_back(ZoText::BindText(_owner_sprite->object()));
    item.edit([&](CanvasProperties& object) { object.position = {to_float(x), to_float(y)}; });
    return item;
}

void Bitmap::clear() {
    if (_owner_sprite) _owner_sprite->clear_blt();
    for (const CanvasObject& item : _text_items) ZoText::Recycle(item);
    _text_items.clear();
}

// The owner is dropped first so that clear leaves the sprite alone and only recycles the items.
void Bitmap::leave_sprite() {
    _owner_sprite = nullptr;
    clear();
}

}  // namespace avg
