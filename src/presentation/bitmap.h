#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/support/z_array_list.h"
#include "platform/canvas/canvas_object.h"
#include "platform/canvas/picture.h"
#include "presentation/animation/kpf_frame.h"

namespace avg {

class Bitmap;
class ZSprite;
using BitmapPtr = std::shared_ptr<Bitmap>;

// How text is drawn on a bitmap. The typeface is always the player's own.
struct ZFont {
    int size = 20;
    Color color = kWhite;
};

enum class TextAlign { Left, Center };

// What a sprite shows: a decoded picture or a blank surface. It holds no pixels to draw into; what is drawn
// on it becomes canvas objects under its owner, the sprite that was given it last.
class Bitmap {
public:
    // More than fit on any screen. Characters without a width could otherwise pile up without end.
    static constexpr std::size_t kMaxItems = 10'000;

    explicit Bitmap(PicturePtr picture);
    // A blank surface: it shows nothing, yet counts as opaque to the pointer.
    explicit Bitmap(PixelSize size, ZFont text_font = {});
    Bitmap(const Bitmap&) = delete;
    Bitmap& operator=(const Bitmap&) = delete;

    // `bit`, or a blank surface in place of a missing picture.
    static BitmapPtr CreatOr(BitmapPtr bit, int w, int h);

    ZFont font;
    // The frame groups of an animated picture, whose background is the bitmap's own picture.
    ZArrayList<KpfFrame> image_list;

    const PicturePtr& bitmap_data() const { return _bitmap_data; }
    bool is_blank() const { return _is_blank; }
    PixelSize size() const { return _size; }
    int width() const { return _size.width; }
    int height() const { return _size.height; }

    // Whether the picture is transparent at a point measured from its top left corner.
    bool is_invisible(int x, int y) const;

    int text_width(std::string_view str) const;
    int text_height(std::string_view str) const;
    int line_height() const { return text_height("|"); }

    // Draws the text in a box, centred on its height. Nothing is drawn when the box starts outside the bitmap
    // or no sprite shows it.
    void draw_text_normal(int x, int y, int w, int h, std::string_view text,
                          TextAlign align = TextAlign::Left);
    // One line, from the point to as far as it goes.
    void draw_text(int x, int y, std::string_view text) {
        draw_text_normal(x, y, width(), line_height(), text);
    }
    // Draws the pixels `source` of another picture, unscaled.
    void draw_picture(int x, int y, const PicturePtr& picture, const Rect& source);
    // Erases all that was drawn, and the second picture on the owner.
    void clear();

private:
    friend class ZSprite;
    void enter_sprite(ZSprite& sprite) { _owner_sprite = &sprite; }
    void leave_sprite();

    // A pooled field whose box starts at the point, or a dead handle when nothing can be drawn there.
    CanvasObject add_item(int x, int y);

    PicturePtr _bitmap_data;
    PixelSize _size;
    bool _is_blank = false;
    ZSprite* _owner_sprite = nullptr;
    std::vector<CanvasObject> _text_items;
};

}  // namespace avg
