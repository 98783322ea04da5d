/*
 * Does the arithmetic of placing pictures: fitting and combining boxes of whole pixels, and
 * mapping boxes of any numbers onto each other. The step from real edges to pixels goes by pixel
 * centres, with a centre on the lower edge counted in and one on the upper edge left out. Boxes
 * that touch therefore share no pixel and leave none between them.
 */
#include "platform/drawing/box.h"

#include <algorithm>
#include <cmath>

namespace avg {

PixelBox PixelBox::fitted(PixelSize content, PixelSize room) {
    // The smaller ratio wins: 1920x1080 in 1280x1024 scales by 2/3 to 1280x720, 152 pixels from
    // the top. Both sides of `content` must be above 0.
    const double scale = std::min(static_cast<double>(room.width) / content.width,
                                  static_cast<double>(room.height) / content.height);
    const auto scaled = [&](int length) {
        return std::max(1, static_cast<int>(std::lround(length * scale)));
    };
    const PixelSize size{scaled(content.width), scaled(content.height)};
    const int x = (room.width - size.width) / 2;
    const int y = (room.height - size.height) / 2;
    return {x, y, x + size.width, y + size.height};
}

Box PixelBox::edges() const {
    return {static_cast<double>(left), static_cast<double>(top), static_cast<double>(right),
            static_cast<double>(bottom)};
}

PixelBox PixelBox::intersected(const PixelBox& other) const {
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
}

PixelBox PixelBox::united(const PixelBox& other) const {
    // An empty box at the origin would otherwise stretch the result to there.
    if (empty()) return other;
    if (other.empty()) return *this;
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
}

PixelBox PixelBox::covered_by(const Box& box) const {
    if (empty() || !std::isfinite(box.width()) || !std::isfinite(box.height())) return {};
    const auto pixel = [](double edge, double low, double high) {
        // Pixel p has its centre at p + 0.5, so an edge at 2.5 gives 2 and one at 2.6 gives 3.
        // Clamping first keeps the number within the range of int.
        return static_cast<int>(std::ceil(std::clamp(edge, low, high) - 0.5));
    };
    const auto [x0, x1] = std::minmax(box.left, box.right);
    const auto [y0, y1] = std::minmax(box.top, box.bottom);
    return {pixel(x0, left, right), pixel(y0, top, bottom), pixel(x1, left, right), pixel(y1, top, bottom)};
}

Transform Transform::between(const Box& from, const Box& to) {
    // `from` needs a width and a height other than 0. Laying 100..300 over 0..50 gives a scale of
    // 0.25 and a shift of -25.
    const double horizontal = to.width() / from.width();
    const double vertical = to.height() / from.height();
    return {to.left - from.left * horizontal, to.top - from.top * vertical, horizontal, vertical};
}

}  // namespace avg
