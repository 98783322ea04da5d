/*
 * Draws texts and numbers onto surfaces made to their measure. An empty bitmap with the system
 * font does the measuring, then give_surface() hands the sprite its new bitmap, and the drawing
 * goes onto that. Coded text is walked twice by the same layout routine, first to find the width
 * and then to draw.
 */
#include "scenes/custom/control_text.h"

#include <algorithm>
#include <string>

#include "core/support/numbers.h"
#include "presentation/language/z_language.h"
#include "presentation/text/bitmap_number.h"
#include "presentation/text/system_font.h"
#include "presentation/text/text_stream.h"
#include "presentation/text/zo_text.h"

namespace avg {

namespace {

constexpr int kMargin = 5;

// Adds the margin to both measures, so callers pass the bare size of their content. The sprite
// shares ownership of the bitmap, and the reference holds until the sprite is given another one.
Bitmap& give_surface(ZSprite& sprite, double width, double height, Color color = kWhite) {
    const PixelSize size{clamp_to_int(width + kMargin), clamp_to_int(height + kMargin)};
    sprite.set_bitmap(std::make_shared<Bitmap>(size, ZFont{system_font().size, color}));
    return *sprite.bitmap();
}

// Uses the replacement for its callback alone and drops the resulting text. The count starts at 1,
// so a text without a break is one line and a text with two breaks is three.
double count_lines(std::string_view text) {
    double lines = 1;
    TextCodes::replace(text, TextCodes::kLineBreak, [&](std::string_view) {
        ++lines;
        return std::string();
    });
    return lines;
}

struct Pen {
    double x = 0;
    double y = 0;
    Color color;
};

// Calls `put(character, pen, width)` for each character that is to be drawn, as far as a surface takes them.
void lay_out(const std::string& marked_text, const Bitmap& calc_bitmap, Color color, const auto& put) {
    const int line_height = calc_bitmap.line_height();
    Pen pen{.color = color};
    TextStream text(marked_text);
    // Codes and newline characters do not add to the count; only what is passed to `put` does.
    for (std::size_t count = 0; count < Bitmap::kMaxItems && !text.empty() && !ZoText::is_exhausted();) {
        const std::string character = text.take_character();
        if (character.front() == TextCodes::kLineBreak.mark) {
            pen.x = 0;
            pen.y += line_height;
        } else if (character.front() == TextCodes::kColor.mark) {
            // A colour code that yields no colour leaves the current one in force.
            pen.color = text.take_color().value_or(pen.color);
        } else if (character != "\n") {
            const int width = calc_bitmap.text_width(character);
            // The pen is passed before it advances, so it marks the left edge of this character.
            put(character, pen, width);
            pen.x += width;
            ++count;
        }
    }
}

}  // namespace

void draw_ctrl_string(ZSprite& vs, std::string_view str, Color color) {
    const Bitmap calc_bitmap({}, system_font());
    const int line_height = calc_bitmap.line_height();
    const std::string text = ZLanguage::Convert(TextCodes::to_marks(std::string(str), TextCodes::kMarkup));

    // Each character's width is rounded up, so a long line outgrows the measure of the whole text. A
    // character that started outside the surface would be lost.
    double text_width = calc_bitmap.text_width(str);
    lay_out(text, calc_bitmap, color, [&](std::string_view, const Pen& pen, int) {
        // give_surface() adds the margin again, so it is taken off here: a character starting at
        // 98 asks for 93 and gets a surface at least 98 wide.
        text_width = std::max(text_width, pen.x - kMargin);
    });

    Bitmap& surface = give_surface(vs, text_width, line_height * count_lines(str));
    lay_out(text, calc_bitmap, color, [&](std::string_view character, const Pen& pen, int width) {
        // The colour can change between characters, so it is set before each one; the surface's
        // initial white is never used here.
        surface.font.color = pen.color;
        surface.draw_text_normal(clamp_to_int(pen.x), clamp_to_int(pen.y), width, line_height, character);
    });
}

void draw_ctrl_variable(ZSprite& vs, int val, Color color) {
    const Bitmap calc_bitmap({}, system_font());
    const std::string text = std::to_string(val);
    const int width = calc_bitmap.text_width(text);
    const int height = calc_bitmap.text_height(text);
    give_surface(vs, width, height, color).draw_text_normal(0, 0, width, height, text);
}

void draw_ctrl_digits(ZSprite& vs, int val, BitmapPtr digits) {
    const BitmapNumber number(std::move(digits));
    number.draw(give_surface(vs, number.calc_digit_width(val), number.calc_digit_height()), 0, 0, val);
}

}  // namespace avg
