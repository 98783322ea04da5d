#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "platform/drawing/draw_list.h"

namespace avg {

// The player's one typeface. A text is as wide as its characters together, without kerning, so that it looks
// the same whether it is laid out whole or typed one character at a time.
class Font {
public:
    // Throws std::runtime_error when the file is no font.
    explicit Font(const std::filesystem::path& file);
    ~Font();

    // The width and the height of the text, in the units of `em`.
    Vec2 measure(std::string_view text, int em);

    // Appends the glyphs that show within `clip`. `ems` takes ems from the text's top left corner to pixels.
    void draw(DrawList& list, std::string_view text, const Transform& ems, const PixelBox& clip, Color color);
    // In ems.
    double height(std::string_view text) const;

    // Keeps the glyph cache small by dropping, when it is full, the glyphs that no draw list holds.
    void trim_cache();

private:
    class Face;

    struct Glyph {
        PicturePtr picture;  // white; none when the character has no ink
        Box box;             // in pixels from the pen on the baseline
    };

    double advance(char32_t character);
    const Glyph& glyph(char32_t character, int em_pixels);

    std::unique_ptr<Face> _face;
    double _ascent;
    double _line_height;
    std::unordered_map<char32_t, double> _advances;
    std::map<std::pair<char32_t, int>, Glyph> _glyphs;
    std::size_t _glyph_bytes = 0;  // added since the cache was last trimmed
};

}  // namespace avg
