#pragma once

#include <string>

#include "platform/canvas/canvas_object.h"
#include "presentation/bitmap.h"
#include "presentation/transition.h"
#include "presentation/viewport.h"

namespace avg {

// One picture on the screen. The point `origin` of its bitmap lands on its position, and it zooms about that
// point.
class ZSprite {
public:
    struct Pose {
        Vec2 position;
        Vec2 zoom{1, 1};
    };

    // In the viewport, which outlives it, or else on one of the display roots.
    explicit ZSprite(const Viewport* viewport = nullptr, bool unscale = false);
    ZSprite(const Viewport* viewport, BitmapPtr bitmap);
    virtual ~ZSprite();
    ZSprite(const ZSprite&) = delete;
    ZSprite& operator=(const ZSprite&) = delete;

    // One tick of the running transitions.
    virtual void update();

    const CanvasObject& object() const { return _object; }

    const BitmapPtr& bitmap() const { return _bitmap; }
    // What was drawn on the bitmap shown before is erased.
    virtual void set_bitmap(BitmapPtr bitmap);

    Vec2 position() const { return _shown.position; }
    float x() const { return _shown.position.x; }
    float y() const { return _shown.position.y; }
    void set_position(Vec2 position);
    void set_y(float y) { set_position({x(), y}); }
    void set_origin(Vec2 origin);
    Vec2 zoom() const { return _shown.zoom; }
    void set_zoom(Vec2 zoom);
    void set_zoom_x(float zoom_x);
    // Flips the bitmap within the area that it covers.
    bool mirror() const { return _mirror; }
    void set_mirror(bool mirror);

    void set_z(int z);

    // Hides everything drawn on the sprite too, which opacity and alpha do not.
    bool visible() const { return _visible; }
    void set_visible(bool visible);
    // From 0 to 255. A change overwrites the alpha.
    int opacity() const { return _opacity; }
    void set_opacity(int opacity);
    void set_alpha(float alpha);
    // Makes a blank surface show as solid black.
    void paint_black();

    // The resource path of what is shown, for saves.
    const std::string& path() const { return _path; }
    void set_path(std::string path) { _path = std::move(path); }

    // The speaker's emphasis: while it is on, each update holds the zoom at 1.15. Off puts the zoom to 1.
    void set_shock(bool shock);
    // Moves the sprite for the emphasis, until its position is next set.
    void shift(Vec2 offset);
    // The position and zoom that were asked for, without the emphasis.
    const Pose& rest_pose() const { return _rest; }

    // Each starts from the present value, and does nothing unless `tframes` is above 0. A fade keeps the
    // sprite visible exactly while it is not transparent.
    void fade_to(int to, int tframes) { _fade.start(_opacity, to, tframes); }
    void slide_to(Vec2 to, int tframes) { _slide.start(position(), to, tframes); }
    void scale_to(Vec2 to, int tframes) { _scale.start(zoom(), to, tframes); }
    bool Fading() const { return _fade.running(); }
    // Leaves every value where it is.
    void stop_trans();
    // Ends every running transition as its last step would.
    void stop_to_goal();

    // Shows a second picture on the sprite: all of it, or `shown_width` of it from its left edge.
    void blt(Vec2 position, const BitmapPtr& bitmap, float shown_width);
    void blt(Vec2 position, const BitmapPtr& bitmap);
    void clear_blt();

    // Whether the pointer is down on the sprite's rectangle.
    bool IsMouseIn() const;
    // Whether a point in the window's pixels falls on the shown sprite, and with `by_opacity` on a pixel that
    // is not transparent.
    bool covers(Vec2 point, bool by_opacity) const;

protected:
    // Sizes the sprite without a bitmap of its own.
    void set_size(PixelSize size);

private:
    void show_bitmap(BitmapPtr bitmap);
    void show_pose(const Pose& pose);
    void refresh_placement();
    void apply_fade(int opacity);

    CanvasObject _object;
    CanvasObject _blit_child;
    const Viewport* _viewport;
    BitmapPtr _bitmap;
    std::string _path;

    Pose _shown;
    Pose _rest;
    Vec2 _origin;
    int _opacity = 255;
    float _alpha = 1;
    bool _visible = true;
    bool _mirror = false;
    bool _shock = false;

    Transition<int> _fade;
    Transition<Vec2> _slide;
    Transition<Vec2> _scale;
};

}  // namespace avg
