/*
 * Ties a bitmap to a canvas object and keeps that object in step with the sprite's state. Changes
 * of position, zoom, origin and mirror end in refresh_placement, which computes the object's
 * position and scale afresh. _rest holds the pose that was set, _shown the one on screen, which a
 * shift or shock changes alone. update advances fade, slide and scale through the same setters,
 * and blt lays a second picture over the first in a child object.
 */
#include "presentation/z_sprite.h"

#include <algorithm>
#include <utility>

#include "core/core.h"
#include "core/input_mgr.h"
#include "core/support/numbers.h"
#include "presentation/render_tree.h"

namespace avg {
namespace {

constexpr Vec2 kShockZoom{1.15F, 1.15F};

const CanvasObject& container(const Viewport* viewport, bool unscale) {
    if (viewport) return viewport->object();
    return unscale ? Core::UnscaleOwner() : Core::Owner();
}

std::int64_t total_z(const Viewport* viewport, int z) {
    // Widened before adding, so that two large z values cannot overflow an int.
    return std::int64_t{z} + (viewport ? viewport->z() : 0);
}

Vec2 extent(PixelSize size) {
    return {to_float(size.width), to_float(size.height)};
}

// A blank surface has a picture only to be painted.
PicturePtr visible_picture(const BitmapPtr& bitmap) {
    return bitmap && !bitmap->is_blank() ? bitmap->bitmap_data() : nullptr;
}

}  // namespace

ZSprite::ZSprite(const Viewport* viewport, bool unscale)
    : _object(RenderTree::Add(container(viewport, unscale), total_z(viewport, 0))), _viewport(viewport) {}

ZSprite::ZSprite(const Viewport* viewport, BitmapPtr bitmap) : ZSprite(viewport) {
    show_bitmap(std::move(bitmap));
}

ZSprite::~ZSprite() {
    // The bitmap may outlive the sprite through other owners, so it is told of the leaving while
    // the sprite still exists.
    show_bitmap(nullptr);
    _object.destroy();
}

void ZSprite::update() {
    if (const auto opacity = _fade.update()) apply_fade(*opacity);
    if (const auto position = _slide.update()) set_position(*position);
    if (const auto zoom = _scale.update()) set_zoom(*zoom);
    // Comes last, so that the shock zoom wins over a scale step of the same tick; _rest keeps the
    // zoom that was set.
    if (_shock) show_pose({position(), kShockZoom});
}

void ZSprite::set_bitmap(BitmapPtr bitmap) {
    show_bitmap(std::move(bitmap));
}

void ZSprite::show_bitmap(BitmapPtr bitmap) {
    // Must come before the assignment, which may release the last reference to the old bitmap.
    if (_bitmap && _bitmap != bitmap) _bitmap->leave_sprite();
    _bitmap = std::move(bitmap);
    if (_bitmap) _bitmap->enter_sprite(*this);

    _object.edit([&](CanvasProperties& object) {
        object.image.picture = nullptr;
        object.image.override_picture = visible_picture(_bitmap);
    });
    set_size(_bitmap ? _bitmap->size() : PixelSize{});
}

void ZSprite::set_size(PixelSize size) {
    _object.edit([&](CanvasProperties& object) { object.size = extent(size); });
    // A mirrored sprite is placed by its bitmap's width, so a new bitmap needs a new placement.
    refresh_placement();
}

void ZSprite::set_position(Vec2 position) {
    _rest.position = position;
    show_pose({position, zoom()});
}

void ZSprite::set_zoom(Vec2 zoom) {
    _rest.zoom = zoom;
    show_pose({position(), zoom});
}

void ZSprite::set_zoom_x(float zoom_x) {
    _rest.zoom.x = zoom_x;
    show_pose({position(), {zoom_x, zoom().y}});
}

void ZSprite::set_origin(Vec2 origin) {
    if (std::exchange(_origin, origin) != origin) refresh_placement();
}

void ZSprite::set_mirror(bool mirror) {
    if (std::exchange(_mirror, mirror) != mirror) refresh_placement();
}

void ZSprite::show_pose(const Pose& pose) {
    if (pose.position == position() && pose.zoom == zoom()) return;
    _shown = pose;
    refresh_placement();
}

void ZSprite::refresh_placement() {
    _object.edit([&](CanvasProperties& object) {
        // The origin stays on the sprite's position at any zoom: at x 100, zoom 2 and origin 10,
        // the left edge stands at 80.
        object.position = {x() - zoom().x * _origin.x, y() - zoom().y * _origin.y};
        object.scale = zoom();
        if (_mirror && _bitmap) {
            // A negative scale draws to the left, so the object first moves right by the zoomed
            // width: a bitmap 50 wide at zoom 2 goes from 80 to 180 and covers 80 to 180 again.
            object.position.x += to_float(_bitmap->width()) * zoom().x;
            object.scale.x = -zoom().x;
        }
    });
}

void ZSprite::set_z(int z) {
    RenderTree::Sort(_object, total_z(_viewport, z));
}

void ZSprite::set_visible(bool visible) {
    if (std::exchange(_visible, visible) == visible) return;
    _object.edit([&](CanvasProperties& object) { object.group_alpha = visible ? 1 : 0; });
}

void ZSprite::set_opacity(int opacity) {
    if (std::exchange(_opacity, opacity) != opacity) set_alpha(to_float(opacity) / 255);
}

void ZSprite::set_alpha(float alpha) {
    _alpha = alpha;
    _object.edit([&](CanvasProperties& object) { object.image.alpha = alpha; });
}

void ZSprite::paint_black() {
    _object.edit([&](CanvasProperties& object) {
        object.image.override_picture = _bitmap ? _bitmap->bitmap_data() : nullptr;
        object.image.color = kBlack;
    });
}

void ZSprite::set_shock(bool shock) {
    _shock = shock;
    if (!shock) set_zoom({1, 1});
}

void ZSprite::shift(Vec2 offset) {
    // Changes only the shown pose; the next set_position puts the sprite where it is told, without
    // the offset.
    show_pose({position() + offset, zoom()});
}

void ZSprite::apply_fade(int opacity) {
    set_opacity(opacity);
    // A sprite faded to 0 is hidden and so stops taking the pointer; a fade step above 0 shows it
    // again.
    set_visible(_alpha > 0);
}

void ZSprite::stop_trans() {
    _fade.stop();
    _slide.stop();
    _scale.stop();
}

void ZSprite::stop_to_goal() {
    if (const auto opacity = _fade.finish()) apply_fade(*opacity);
    if (const auto position = _slide.finish()) set_position(*position);
    if (const auto zoom = _scale.finish()) set_zoom(*zoom);
}

void ZSprite::blt(Vec2 position, const BitmapPtr& bitmap, float shown_width) {
    // One child serves every blt, so a new picture replaces the last; setting its group_alpha to 1
    // undoes clear_blt.
    if (!_blit_child.alive()) _blit_child = _object.add_child();
    _blit_child.edit([&](CanvasProperties& child) {
        child.group_alpha = 1;
        child.position = position;
        child.size = extent(bitmap->size());
        child.image.picture = visible_picture(bitmap);
        // 50 shown of 200 fills 0.25; a picture without width fills nothing, which avoids a
        // division by zero.
        child.image.fill_amount = child.size.x > 0 ? std::clamp(shown_width / child.size.x, 0.F, 1.F) : 0;
    });
}

void ZSprite::blt(Vec2 position, const BitmapPtr& bitmap) {
    blt(position, bitmap, to_float(bitmap->width()));
}

void ZSprite::clear_blt() {
    _blit_child.edit([](CanvasProperties& child) { child.group_alpha = 0; });
}

bool ZSprite::IsMouseIn() const {
    const InputMgr& input = InputMgr::Instance();
    return input.is_pointer_down() && covers(input.MousePoint(), false);
}

bool ZSprite::covers(Vec2 point, bool by_opacity) const {
    // The sprite's opacity does not count here: a visible sprite set to opacity 0 still takes the
    // pointer.
    if (!_visible || !_bitmap || !_object.contains(point)) return false;
    if (!by_opacity) return true;
    const Vec2 local = _object.to_local(point).value_or(Vec2{});
    return !_bitmap->is_invisible(round_to_int(local.x), round_to_int(local.y));
}

}  // namespace avg
