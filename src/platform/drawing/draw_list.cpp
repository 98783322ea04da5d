/*
 * Builds the list of quads that a screen draws, and finds where two such lists differ. Adding a
 * quad first snaps its target to whole pixels along each side that is not stretched, then narrows
 * its visible box to that target, and drops the quad if nothing is left. The comparison joins
 * these visible boxes, so they must cover all that a quad paints.
 */
#include "platform/drawing/draw_list.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>

namespace avg {
namespace {

void snap_if_unstretched(double& from, double& to, int length) {
    constexpr double kTolerance = 0.01;
    if (std::abs(std::abs(to - from) - length) > kTolerance) return;
    // The sign keeps a mirrored side mirrored: 110.3 to 10.3 with a length of 100 becomes 110 to
    // 10.
    const double signed_length = std::copysign(length, to - from);
    from = std::ceil(from - 0.5);
    to = from + signed_length;
}

}  // namespace

void add_quad(DrawList& list, Quad quad) {
    if (quad.source.empty() || quad.tint.a == 0) return;
    snap_if_unstretched(quad.target.left, quad.target.right, quad.source.width());
    snap_if_unstretched(quad.target.top, quad.target.bottom, quad.source.height());
    quad.visible = quad.visible.covered_by(quad.target);
    if (!quad.visible.empty()) list.push_back(std::move(quad));
}

PixelBox difference(const DrawList& before, const DrawList& after) {
    // With the common end set aside, quads that were added or removed in one place shift no others.
    const auto [before_end, after_end] =
        std::mismatch(before.rbegin(), before.rend(), after.rbegin(), after.rend());
    const std::span old_quads{before.begin(), before_end.base()};
    const std::span new_quads{after.begin(), after_end.base()};

    PixelBox changed;
    // Both directions are walked, so a quad that moved adds its old place and its new one. From A
    // B C to A X B C, just X counts.
    for (const auto& [quads, others] : {std::pair{old_quads, new_quads}, std::pair{new_quads, old_quads}}) {
        for (std::size_t index = 0; index < quads.size(); ++index) {
            if (index >= others.size() || quads[index] != others[index]) {
                changed = changed.united(quads[index].visible);
            }
        }
    }
    return changed;
}

}  // namespace avg
