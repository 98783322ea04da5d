/*
 * Lays out text and adds quads for the glyphs that show to a draw list. Advances are measured once
 * per character at one large size and kept in ems, so a layout has the same proportions at every
 * drawn size. Shapes are rasterised near the size they are drawn at and cached by character and
 * size. Their pictures are white, and the quad's tint colours them. Drawing fills the cache, and
 * trimming removes the pictures that nothing else holds.
 */
#include "platform/drawing/font.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <SDL_ttf.h>
#include <fmt/format.h>

#include "platform/support/c_handle.h"
#include "platform/support/unicode.h"

namespace avg {
namespace {

// At this size the font's whole-pixel measures are those of its outlines.
constexpr int kMeasuringEm = 2048;
// Larger glyphs are stretched from this size.
constexpr int kMaxEmPixels = 512;
constexpr std::size_t kCacheBytes = 4 << 20;
constexpr std::size_t kMaxGlyphsInText = 16384;

bool is_control(char32_t character) {
    return character < 0x20 || (character >= 0x7F && character < 0xA0);
}

// How much to enlarge a glyph that was rasterised at `em_pixels`. It stays as it is, and sharp, when the em
// is off by less than a pixel.
double stretch(double wanted_em, int em_pixels) {
    // A wanted em of 600 from 512 pixels gives 1.17, while 12.4 from 12 pixels gives 1. The sign
    // is kept, which mirrors the glyph.
    return std::abs(std::abs(wanted_em) - em_pixels) < 1 ? std::copysign(1, wanted_em)
                                                         : wanted_em / em_pixels;
}

Picture white_with_alpha_of(const SDL_Surface& surface) {
    Picture picture{{surface.w, surface.h}, kWhite};
    for (int y = 0; y < surface.h; ++y) {
        const auto* argb = static_cast<const Uint32*>(surface.pixels) + std::ptrdiff_t{y} * surface.pitch / 4;
        for (Color& pixel : picture.row(y)) pixel.a = static_cast<std::uint8_t>(*argb++ >> 24);
    }
    return picture;
}

}  // namespace

class Font::Face {
public:
    explicit Face(const std::filesystem::path& file) : _font(TTF_OpenFont(file.c_str(), _em)) {
        if (!_font) throw std::runtime_error(fmt::format("Cannot read the font {}", file.string()));
        TTF_SetFontHinting(_font.get(), TTF_HINTING_LIGHT);
    }

    // Measuring and rasterising share one TTF_Font, so a pointer from an earlier call may by now
    // be at another size.
    TTF_Font* at_size(int em) {
        if (std::exchange(_em, em) != em) TTF_SetFontSize(_font.get(), em);
        return _font.get();
    }

private:
    struct Library {
        Library() { TTF_Init(); }
        ~Library() { TTF_Quit(); }
    };

    // The order of these members matters: the library starts before the font opens and stops after
    // it closes, and opening reads `_em`.
    Library _library;
    int _em = kMeasuringEm;
    CHandle<TTF_Font, TTF_CloseFont> _font;
};

Font::Font(const std::filesystem::path& file)
    : _face(std::make_unique<Face>(file)),
      _ascent(TTF_FontAscent(_face->at_size(kMeasuringEm)) / double{kMeasuringEm}),
      _line_height(TTF_FontHeight(_face->at_size(kMeasuringEm)) / double{kMeasuringEm}) {}

// Defined here because destroying the unique_ptr needs the complete Face.
Font::~Font() = default;

Vec2 Font::measure(std::string_view text, int em) {
    double widest = 0;
    double line = 0;
    for (std::size_t offset = 0; offset < text.size();) {
        const char32_t character = next_character(text, offset);
        line = character == '\n' ? 0 : line + advance(character);
        widest = std::max(widest, line);
    }
    return {static_cast<float>(widest * em), static_cast<float>(height(text) * em)};
}

double Font::height(std::string_view text) const {
    return _line_height * static_cast<double>(std::ranges::count(text, '\n') + 1);
}

void Font::draw(DrawList& list, std::string_view text, const Transform& ems, const PixelBox& clip,
                Color color) {
    // Written as a negation so that a scale that is not a number leaves here too.
    if (!(std::abs(ems.scale_y) >= 1)) return;
    const int em_pixels =
        static_cast<int>(std::lround(std::min<double>(std::abs(ems.scale_y), kMaxEmPixels)));
    const double stretch_x = stretch(ems.scale_x, em_pixels);
    const double stretch_y = stretch(ems.scale_y, em_pixels);
    const std::size_t full = list.size() + kMaxGlyphsInText;

    double pen = 0;
    double baseline = _ascent;
    bool after_accent = false;
    for (std::size_t offset = 0; offset < text.size() && list.size() < full;) {
        const char32_t character = next_character(text, offset);
        if (character == '\n') {
            pen = 0;
            baseline += _line_height;
        }
        // A newline is a control character as well, so it ends here after moving the pen.
        if (is_control(character)) continue;

        const double x = std::exchange(pen, pen + advance(character));
        // An accent takes no room, so a run of them would pile up on one spot without end.
        const bool is_accent = pen == x;
        if (std::exchange(after_accent, is_accent) && is_accent) continue;
        // Only a glyph that can reach into the clip is rasterised.
        if (clip.covered_by(ems.apply({x - 1, baseline - 1.5, pen + 1, baseline + 0.5})).empty()) continue;

        const Glyph& shape = glyph(character, em_pixels);
        if (!shape.picture) continue;
        // The glyph's box is in pixels of the rasterised size, with its origin at the pen on the
        // baseline, so it is scaled by the stretch and not by the em.
        const Transform at_pen{ems.x + x * ems.scale_x, ems.y + baseline * ems.scale_y, stretch_x, stretch_y};
        add_quad(list,
                 {shape.picture, PixelBox::of(shape.picture->size()), at_pen.apply(shape.box), clip, color});
    }
}

void Font::trim_cache() {
    if (_glyph_bytes < kCacheBytes) return;
    // A count of 1 is the cache's own reference; pictures that a draw list still holds stay.
    // Entries without a picture count 0 and go too.
    std::erase_if(_glyphs, [](const auto& entry) { return entry.second.picture.use_count() <= 1; });
    _glyph_bytes = 0;
}

double Font::advance(char32_t character) {
    const auto [entry, is_new] = _advances.try_emplace(character);
    if (is_new && !is_control(character)) {
        int pixels = 0;
        TTF_GlyphMetrics32(_face->at_size(kMeasuringEm), character, nullptr, nullptr, nullptr, nullptr,
                           &pixels);
        entry->second = pixels / double{kMeasuringEm};
    }
    return entry->second;
}

const Font::Glyph& Font::glyph(char32_t character, int em_pixels) {
    // The entry exists before anything is rasterised, so a glyph that has no ink or failed is
    // remembered without a picture, and is not tried again while the entry lasts.
    const auto [entry, is_new] = _glyphs.try_emplace({character, em_pixels});
    if (!is_new) return entry->second;
    _glyph_bytes += sizeof *entry;

    TTF_Font* const font = _face->at_size(em_pixels);
    PixelBox ink;  // upwards from the baseline
    // The least height goes into `top` and the greatest into `bottom`, so `empty()` still works
    // with heights that count upwards.
    TTF_GlyphMetrics32(font, character, &ink.left, &ink.right, &ink.top, &ink.bottom, nullptr);
    if (ink.empty()) return entry->second;
    const CHandle<SDL_Surface, SDL_FreeSurface> surface{
        TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255})};
    if (!surface) return entry->second;

    // The surface is the character's cell in its line, grown to hold all of the ink.
    const int left = std::min(0, ink.left);
    // The box counts downwards, so its top is negative: an ascent of 30 and ink up to 34 give -34.
    const int top = -std::max(TTF_FontAscent(font), ink.bottom);
    _glyph_bytes += static_cast<std::size_t>(surface->pitch * surface->h);
    return entry->second = {std::make_shared<Picture>(white_with_alpha_of(*surface)),
                            PixelBox{left, top, left + surface->w, top + surface->h}.edges()};
}

}  // namespace avg
